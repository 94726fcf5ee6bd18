// The two fee documents as the program carries them: code page 936 rich
// text that reads back to its UTF-8 source, with the outline the views show,
// and a lawyer-fee table that agrees with the agency fee limits.
#include "fees/agency_fee.h"
#include "resources/documents.h"
#include "rtf/rtf_reader.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A resource that cannot be opened comes back as an empty string, leaving the failure to the
// caller's checks. The length is passed along, so a zero byte would not cut the text short.
std::string resourceBytes(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Read in binary so that line ends reach the exact comparison untouched. A missing file gives an
// empty string, which the caller has to rule out. The directory macro must be defined by the build
// as a string.
std::string sourceText(const char *name)
{
    std::ifstream file(std::string(QUORVEL_DOCUMENTS_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A final line break does not produce an extra empty line, so back() is the last real line. For
// example "a\n\nb\n" gives "a", an empty line and "b", while empty text gives no lines at all.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Searching backwards from position 0 can match at the very start and nowhere else, so the rest of
// the text is not scanned.
bool startsWith(const std::string &text, const std::string &prefix) { return text.rfind(prefix, 0) == 0; }

std::string readBack(const char *resource) { return rtf::PlainText(rtf::Read(resourceBytes(resource))); }

struct DocumentCase {
    const char *resource;
    const char *source;
    const char *title;
};

// Lets GoogleTest print the source file's name for a failing case instead of the raw bytes of the
// struct.
std::ostream &operator<<(std::ostream &out, const DocumentCase &c) { return out << c.source; }

class FeeDocument : public testing::TestWithParam<DocumentCase> {};

TEST_P(FeeDocument, ReadsBackToItsSourceExactly)
{
    const std::string source = sourceText(GetParam().source);
    // Stops a missing source file here, before its empty text is compared with anything.
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(readBack(GetParam().resource), source);
}

TEST_P(FeeDocument, IsCodePage936RichTextInOneFont)
{
    const std::string rtf = resourceBytes(GetParam().resource);
    EXPECT_TRUE(startsWith(rtf, "{\\rtf1\\ansi\\ansicpg936"));
    // One font, 宋体 in the GB2312 character set, and 9 pt text.
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"), std::string::npos);
    // No second font may be selected or defined. The search is for plain text, so it would also
    // hit a font number such as 10.
    EXPECT_EQ(rtf.find("\\f1"), std::string::npos);
    // RTF counts font size in half points, so 18 is 9 pt. The blank in the search ends the number
    // and keeps a size such as 180 from matching.
    EXPECT_NE(rtf.find("\\fs18 "), std::string::npos);
    for (const char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "8-bit byte in the file";
    // The loop reads a data member of the temporary result, which keeps that result alive until
    // the loop ends; an accessor returning a reference might not. The local string has the same
    // name as the namespace, but a name before :: is not looked up among variables.
    for (const rtf::Paragraph &paragraph : rtf::Read(rtf).paragraphs) {
        for (const rtf::Run &run : paragraph.runs)
            ASSERT_EQ(run.halfPoints, 18);
    }
}

TEST_P(FeeDocument, TitleLineComesFirstIndented)
{
    const std::vector<std::string> text = lines(readBack(GetParam().resource));
    ASSERT_FALSE(text.empty());
    const std::string blank = "\u3000";
    ASSERT_TRUE(startsWith(text.front(), blank + blank + blank));
    std::string title = text.front();
    // The blank takes three bytes in UTF-8. Removing a whole one at a time keeps the remaining
    // text valid, and any number of blanks beyond the three required is accepted.
    while (startsWith(title, blank))
        title.erase(0, blank.size());
    EXPECT_EQ(title, GetParam().title);
}

// Runs each FeeDocument test once per document. Titles are given without their indent, which the
// title test strips first.
INSTANTIATE_TEST_SUITE_P(Both, FeeDocument, testing::Values(
    DocumentCase{resources::kLitigationFeeMeasures, "litigation_fee_measures.txt", "诉讼费用交纳办法"},
    DocumentCase{resources::kLawyerFeeStandard, "lawyer_fee_standard.txt", "律师服务收费临时标准"}));

TEST(LitigationFeeMeasures, HasEightChaptersAndFiftySixArticles)
{
    const std::vector<std::string> text = lines(readBack(resources::kLitigationFeeMeasures));
    const std::vector<std::string> expectedChapters = {
        "第一章　总则", "第二章　诉讼费用交纳范围", "第三章　诉讼费用交纳标准", "第四章　诉讼费用的交纳和退还",
        "第五章　诉讼费用的负担", "第六章　司法救助", "第七章　诉讼费用的管理和监督", "第八章　附则"};
    std::vector<std::string> chapters;
    std::vector<std::string> articles;
    // std::regex works on bytes here, so the bracket stands for the numerals' UTF-8 bytes and the
    // plus is needed even for a single numeral. A chapter has a wide blank after its number, an
    // article a plain one, and the two patterns depend on that difference.
    const std::regex chapter("^第[一二三四五六七八九十]+章　.*");
    const std::regex article("^(第[一二三四五六七八九十]+条) .*");
    for (const std::string &line : text) {
        std::smatch match;
        if (std::regex_match(line, chapter))
            chapters.push_back(line);
        // Keeps just the article's number, without the text that follows it.
        if (std::regex_match(line, match, article))
            articles.push_back(match[1]);
    }
    EXPECT_EQ(chapters, expectedChapters);
    // Has to stop the test on a mismatch, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(articles.size(), 56u);
    EXPECT_EQ(articles.front(), "第一条");
    EXPECT_EQ(articles.back(), "第五十六条");
    EXPECT_NE(text.back().find("2007年4月1日"), std::string::npos);
}

// The lawyer-fee standard's sections, in order, as paragraphs of their own.
std::vector<std::string> sections(const std::vector<std::string> &text)
{
    std::vector<std::string> out;
    // The numeral must open the line and be followed by the listing comma, so the bracketed rules
    // of the last section are not mistaken for headings.
    const std::regex heading("^[一二三四五六七八九十]+、.*");
    for (const std::string &line : text) {
        if (std::regex_match(line, heading))
            out.push_back(line);
    }
    return out;
}

// The lines between a section heading and the next heading.
std::vector<std::string> sectionBody(const std::vector<std::string> &text, const std::string &heading)
{
    std::vector<std::string> body;
    bool inside = false;
    const std::regex anyHeading("^[一二三四五六七八九十]+、.*");
    for (const std::string &line : text) {
        if (std::regex_match(line, anyHeading)) {
            // Each heading line switches collecting on or off and is itself left out. The last
            // section therefore runs to the end of the text, blank lines are kept, and a heading
            // that does not occur gives an empty body.
            inside = line == heading;
            continue;
        }
        if (inside)
            body.push_back(line);
    }
    return body;
}

TEST(LawyerFeeStandard, HasTheNineSectionsAndTheReferenceNote)
{
    const std::vector<std::string> text = lines(readBack(resources::kLawyerFeeStandard));
    const std::vector<std::string> expected = {
        "一、办理民事、行政案件", "二、办理刑事案件", "三、办理刑事案件以外的各类诉讼案件的申诉",
        "四、代理仲裁案件", "五、担任法律顾问", "六、办理非诉讼法律事务",
        "七、解答法律咨询、代写法律文书", "八、办案费用", "九、其它"};
    EXPECT_EQ(sections(text), expected);
    // Near the top: the text is for reference; the published standard decides.
    ASSERT_GE(text.size(), 3u);
    EXPECT_NE(text[2].find("仅供参考"), std::string::npos);
    EXPECT_NE(text[2].find("正式公布"), std::string::npos);
    EXPECT_NE(text[2].find("为准"), std::string::npos);
}

TEST(LawyerFeeStandard, OtherSectionsNameNoFigures)
{
    const std::vector<std::string> text = lines(readBack(resources::kLawyerFeeStandard));
    for (const std::string &heading : sections(text)) {
        // The first section holds the fee table, the one place where figures belong; the agreement
        // test at the end covers it.
        if (heading == "一、办理民事、行政案件")
            continue;
        const std::vector<std::string> body = sectionBody(text, heading);
        // Without this an empty section would pass, as the loop below would have nothing to look
        // at.
        EXPECT_FALSE(body.empty()) << heading;
        // Looks for ASCII digits and the percent sign, so numbers written in Chinese numerals are
        // allowed.
        for (const std::string &line : body)
            EXPECT_EQ(line.find_first_of("0123456789%"), std::string::npos) << heading << ": " << line;
    }
}

TEST(LawyerFeeStandard, LastSectionHasEightNumberedRules)
{
    const std::vector<std::string> text = lines(readBack(resources::kLawyerFeeStandard));
    const std::vector<std::string> numbers = {"（一）", "（二）", "（三）", "（四）", "（五）", "（六）", "（七）", "（八）"};
    std::vector<std::string> rules;
    for (const std::string &line : sectionBody(text, "九、其它")) {
        // Blank lines between rules are dropped, which lets the position in the list be compared
        // with the rule's number.
        if (!line.empty())
            rules.push_back(line);
    }
    ASSERT_EQ(rules.size(), numbers.size());
    for (std::size_t i = 0; i < rules.size(); ++i)
        EXPECT_TRUE(startsWith(rules[i], numbers[i])) << rules[i];
}

// One band of the table: the part of the amount above `from` (and up to
// `to`) is charged at rates given in tenths of a percent.
struct Band {
    // In yuan, and not itself part of the band: an amount equal to it still belongs to the band
    // below.
    long long from;
    long long to;  // max() for the open top band
    // Kept as whole numbers, so 2.5% is 25. Yuan multiplied by such a rate gives thousandths of a
    // yuan, and no floating point is involved until the final comparison.
    long long upperRate;
    long long lowerRate;
};

// Flat amounts are in yuan. They stay zero when no line matches, which the expectations on the
// table then report. Bands keep the order of the document.
struct FeeTable {
    long long flatUpTo = 0;
    long long flatLower = 0;
    long long flatUpper = 0;
    std::vector<Band> bands;
};

// "5" becomes 50 and "2.5" becomes 25. One digit is read after the point, so rates have to be
// written with at most one decimal.
long long tenthsOfPercent(const std::string &rate)
{
    const std::size_t dot = rate.find('.');
    if (dot == std::string::npos)
        return std::stoll(rate) * 10;
    return std::stoll(rate.substr(0, dot)) * 10 + std::stoll(rate.substr(dot + 1, 1));
}

FeeTable parseTable(const std::vector<std::string> &body)
{
    // The back reference makes the figure in brackets repeat the limit before it, so a line whose
    // two figures disagree is not recognised.
    const std::regex flat("^(\\d+)万元以下（含\\1万元）的，每件收费(\\d+)元至(\\d+)元；$");
    // The closing mark is an alternation and not a bracket, because each mark is several bytes
    // long and a bracket would match a single byte.
    const std::regex band("^(\\d+)万元至(\\d+)万元（含\\2万元）的部分，按([\\d.]+)%至([\\d.]+)%收费(；|。)$");
    const std::regex top("^(\\d+)万元以上的部分，按([\\d.]+)%至([\\d.]+)%收费。$");
    FeeTable table;
    // Lines that fit none of the three patterns are passed over. A reworded table line therefore
    // shows up as a wrong flat fee or band count in the test, not as an error here.
    for (const std::string &line : body) {
        std::smatch m;
        if (std::regex_match(line, m, flat)) {
            // Limits are written in units of ten thousand yuan.
            table.flatUpTo = std::stoll(m[1]) * 10000;
            table.flatLower = std::min(std::stoll(m[2]), std::stoll(m[3]));
            table.flatUpper = std::max(std::stoll(m[2]), std::stoll(m[3]));
        } else if (std::regex_match(line, m, band)) {
            // The two rates may come in either order in the text; the larger becomes the upper
            // one.
            const long long a = tenthsOfPercent(m[3]), b = tenthsOfPercent(m[4]);
            table.bands.push_back({std::stoll(m[1]) * 10000, std::stoll(m[2]) * 10000, std::max(a, b), std::min(a, b)});
        } else if (std::regex_match(line, m, top)) {
            const long long a = tenthsOfPercent(m[2]), b = tenthsOfPercent(m[3]);
            table.bands.push_back({std::stoll(m[1]) * 10000, std::numeric_limits<long long>::max(), std::max(a, b),
                                   std::min(a, b)});
        }
    }
    return table;
}

// Rounds thousandths of a yuan to whole yuan, an exact half to even.
long long roundHalfEven(long long thousandths)
{
    long long whole = thousandths / 1000;
    const long long rest = thousandths % 1000;
    if (rest > 500 || (rest == 500 && whole % 2 != 0))
        ++whole;
    return whole;
}

// The cumulative rule as the document states it, exactly.
std::pair<long long, long long> documentLimits(const FeeTable &table, long long amount)
{
    // Sums are kept in thousandths of a yuan and rounded once at the end. With a flat fee of 500
    // to 1000 and a band from 10000 at rates 50 and 40, an amount of 10030 adds 30 * 50 and 30 *
    // 40, giving 1001500 and 501200, which round to 1002 and 501.
    long long upper = table.flatUpper * 1000;
    long long lower = table.flatLower * 1000;
    for (const Band &band : table.bands) {
        // Relies on the bands being in rising order. Amounts up to the flat limit, zero included,
        // leave at the first band with the flat fee alone.
        if (amount <= band.from)
            break;
        const long long part = std::min(amount, band.to) - band.from;
        upper += part * band.upperRate;
        lower += part * band.lowerRate;
    }
    return {roundHalfEven(upper), roundHalfEven(lower)};
}

TEST(LawyerFeeStandard, TableAgreesWithAgencyFeeBoundsAtEveryBound)
{
    const std::vector<std::string> text = lines(readBack(resources::kLawyerFeeStandard));
    const FeeTable table = parseTable(sectionBody(text, "一、办理民事、行政案件"));
    EXPECT_EQ(table.flatUpTo, 10000);
    EXPECT_EQ(table.flatLower, 500);
    EXPECT_EQ(table.flatUpper, 1000);
    ASSERT_EQ(table.bands.size(), 5u);
    // Each band must begin where the one before it ended, starting from the flat limit and
    // finishing at the open top, so gaps and overlaps both fail.
    long long previous = table.flatUpTo;
    for (const Band &band : table.bands) {
        EXPECT_EQ(band.from, previous) << "the bands must follow one another";
        previous = band.to;
    }
    EXPECT_EQ(previous, std::numeric_limits<long long>::max());

    std::vector<long long> amounts = {0, 1, 5000, 50000, 300000, 750000, 5000000, 20000000, 123456789};
    amounts.push_back(table.flatUpTo);
    for (const Band &band : table.bands) {
        for (const long long bound : {band.from, band.to}) {
            // The open end is no real bound, and adding one to it would overflow.
            if (bound == std::numeric_limits<long long>::max())
                continue;
            // One yuan to either side of a bound shows which band it belongs to and whether
            // rounding holds there. Bounds shared by neighbouring bands are tested twice, which
            // does no harm.
            amounts.insert(amounts.end(), {bound - 1, bound, bound + 1});
        }
    }
    for (const long long amount : amounts) {
        // The pair comes back upper first, the order in which it is unpacked here.
        const auto [upper, lower] = documentLimits(table, amount);
        const fees::FeeRange limits = fees::AgencyFeeBounds(static_cast<double>(amount));
        // Exact equality is intended: both sides are expected in whole yuan, and numbers of this
        // size are represented exactly in a double.
        EXPECT_EQ(limits.high, static_cast<double>(upper)) << "amount " << amount;
        EXPECT_EQ(limits.low, static_cast<double>(lower)) << "amount " << amount;
    }
}

}  // namespace
