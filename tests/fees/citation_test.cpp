// Every article, item and rule that an explanation cites stands in the
// bundled document, where the windows' links lead.
#include "fees/citation.h"
#include "fees/fee_explanation.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fees_test {
namespace {

using fees::Citation;
using fees::FeeDocument;

// One line of the file is one paragraph. A file that cannot be opened gives an empty list, which
// the tests then report as a missing article or paragraph.
std::vector<std::string> Paragraphs(FeeDocument document)
{
    const char* name = document == FeeDocument::LitigationFeeMeasures ? "litigation_fee_measures.txt"
                                                                       : "lawyer_fee_standard.txt";
    // Binary mode keeps the bytes as stored, since all matching below works on UTF-8 bytes. The
    // folder is a macro that the build must define.
    std::ifstream file(std::string(QUORVEL_DOCUMENTS_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::vector<std::string> paragraphs;
    for (std::string line; std::getline(file, line);)
        paragraphs.push_back(line);
    return paragraphs;
}

// substr() cuts off at the end of the text, so a text shorter than the prefix compares unequal
// instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Chinese numerals as the documents use them in headings.
bool IsNumeral(std::string_view text, std::size_t& length)
{
    // Each of these characters takes three bytes in UTF-8, so the scan moves in threes and
    // `length` counts bytes. "十三条" gives 6: two numerals, then a character not in the list.
    static constexpr std::string_view kNumerals = "一二三四五六七八九十百";
    length = 0;
    // The remainder test accepts a match only at the start of a numeral, not one made of the end
    // of one character and the start of the next.
    while (length < text.size() && kNumerals.find(text.substr(length, 3)) != std::string_view::npos &&
           kNumerals.find(text.substr(length, 3)) % 3 == 0)
        length += 3;
    return length > 0;
}

// A paragraph that opens an article ("第十三条 …") or a chapter, or a section
// of the lawyer standard ("一、…").
bool OpensAnyArticle(std::string_view paragraph, FeeDocument document)
{
    std::size_t length = 0;
    // This document numbers its sections with a bare numeral and "、", so it never reaches the test
    // for "第".
    if (document == FeeDocument::LawyerFeeStandard)
        return IsNumeral(paragraph, length) && StartsWith(paragraph.substr(length), "、");
    // The prefix is tested first: once "第" is there, the paragraph has at least three bytes and
    // substr(3) cannot throw.
    if (!StartsWith(paragraph, "第") || !IsNumeral(paragraph.substr(3), length))
        return false;
    // Three bytes for "第" plus the numerals: in "第十三条" the rest starts at byte 9.
    const std::string_view after = paragraph.substr(3 + length);
    return StartsWith(after, "条") || StartsWith(after, "章");
}

// An item paragraph: "(一)…" or "（一）…", with either width of parenthesis.
bool OpensAnyItem(std::string_view paragraph)
{
    std::size_t length = 0;
    // The ASCII parenthesis is one byte long and the full-width one below is three, hence the
    // different offsets.
    if (StartsWith(paragraph, "("))
        return IsNumeral(paragraph.substr(1), length) && StartsWith(paragraph.substr(1 + length), ")");
    if (StartsWith(paragraph, "（"))
        return IsNumeral(paragraph.substr(3), length) && StartsWith(paragraph.substr(3 + length), "）");
    return false;
}

// `item` must be a numeral between full-width parentheses. Taking three bytes off each end turns
// the nine bytes of "（一）" into "一". An empty item would make substr() throw; CitedText calls this
// only after ruling that out.
bool OpensItem(std::string_view paragraph, std::string_view item)
{
    // "（一）" in the citation; the measures write "(一)".
    const std::string_view numeral = item.substr(3, item.size() - 6);
    return StartsWith(paragraph, item) || StartsWith(paragraph, "(" + std::string(numeral) + ")");
}

// The text of the cited article, or of its item: the paragraphs from the one
// that opens it up to the next article or item.
std::string CitedText(const Citation& citation, int& articleCount)
{
    const std::vector<std::string> paragraphs = Paragraphs(citation.document);
    articleCount = 0;
    // One past the last index stands for "not found".
    std::size_t start = paragraphs.size();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (fees::OpensCitation(paragraphs[i], citation)) {
            ++articleCount;
            // With several matches the last one wins, and the count tells the caller that the
            // citation was ambiguous.
            start = i;
        }
    }
    if (start == paragraphs.size())
        return {};
    // The cited part runs to the next article, chapter or section heading, or to the end of the
    // document.
    std::size_t end = start + 1;
    while (end < paragraphs.size() && !OpensAnyArticle(paragraphs[end], citation.document))
        ++end;
    // Without an item the whole article is the cited text, its heading included.
    if (citation.item.empty()) {
        std::string text;
        for (std::size_t i = start; i < end; ++i)
            text += paragraphs[i] + "\n";
        return text;
    }
    std::string text;
    bool inItem = false;
    // Starts after the heading. A paragraph that opens an item switches collecting on or off; any
    // other paragraph belongs to the item before it. For "（一）", the lines "(一)…", a plain line and
    // "(二)…" give the first two. An item that is not there leaves the text empty.
    for (std::size_t i = start + 1; i < end; ++i) {
        if (OpensAnyItem(paragraphs[i]))
            inItem = OpensItem(paragraphs[i], citation.item);
        if (inItem)
            text += paragraphs[i] + "\n";
    }
    return text;
}

// `rule` only views its text, so that text must outlive the explanations, which EveryCitation
// destroys when it returns.
struct Cited {
    Citation citation;
    std::string_view rule;
};

// Every citation of every explanation, with the rule it quotes.
std::vector<Cited> EveryCitation()
{
    std::vector<fees::Explanation> explanations;
    // The amounts run from nothing to a thousand million, so that explanations for small and large
    // sums both contribute their steps.
    for (const char* typed : {"0", "5000", "150000", "1E9"}) {
        // The list takes one element type, so these functions must all share one signature.
        for (auto explain : {fees::ExplainPropertyCase, fees::ExplainDivorce, fees::ExplainPersonalityRights,
                             fees::ExplainIntellectualProperty, fees::ExplainExecution, fees::ExplainPreservation,
                             fees::ExplainPaymentOrder, fees::ExplainBankruptcy, fees::ExplainAgencyFee})
            explanations.push_back(explain(typed, fees::Detail::Full));
    }
    // Counts through the enumerators by number. This relies on their running from 0 without gaps
    // and on the named one being last; one added after it would not be visited.
    for (int fee = 0; fee <= static_cast<int>(fees::FixedFee::MaritimeGeneralAverage); ++fee)
        explanations.push_back(fees::ExplainFixedFee(static_cast<fees::FixedFee>(fee)));

    std::vector<Cited> cited;
    for (const fees::Explanation& explanation : explanations) {
        for (const fees::Step& step : explanation.steps)
            cited.push_back({step.citation, step.rule});
        // Halvings carry their own citation and rule, apart from the steps.
        for (const fees::Halving& halving : explanation.halvings)
            cited.push_back({halving.citation, halving.rule});
    }
    return cited;
}

TEST(Citations, EveryCitedArticleItemAndRuleStandsInTheDocument)
{
    const std::vector<Cited> cited = EveryCitation();
    // Without this, an empty or nearly empty list would let the loop pass with little or nothing
    // checked.
    ASSERT_GT(cited.size(), 100u);
    for (const Cited& entry : cited) {
        SCOPED_TRACE(fees::CitationText(entry.citation) + " " + std::string(entry.rule));
        int articleCount = 0;
        const std::string text = CitedText(entry.citation, articleCount);
        // Zero means that the article is missing, two or more that its heading is not unique and a
        // link could lead to the wrong place.
        EXPECT_EQ(articleCount, 1) << "paragraphs opening the article";
        ASSERT_FALSE(text.empty()) << "the cited item is missing";
        // find() locates an empty string in any text, so an empty rule would slip through the next
        // check.
        EXPECT_FALSE(entry.rule.empty());
        EXPECT_NE(text.find(entry.rule), std::string::npos) << "the rule is not in the cited item:\n" << text;
    }
}

// The notes beside a computation (what amount to type on appeal and retrial,
// the provinces' ranges) each lead to exactly one paragraph, and it is the
// one that says what the note says.
TEST(Citations, EveryNoteLeadsToItsParagraph)
{
    // The same note may be gathered from several explanations; duplicates are kept and checked
    // again.
    std::vector<fees::Note> notes;
    for (const fees::Explanation& explanation :
         {fees::ExplainPropertyCase("150000"), fees::ExplainIntellectualProperty("150000"),
          fees::ExplainIntellectualProperty("0"), fees::ExplainDivorce("300000"),
          fees::ExplainPersonalityRights("300000"), fees::ExplainFixedFee(fees::FixedFee::NonProperty),
          fees::ExplainFixedFee(fees::FixedFee::JurisdictionObjection)}) {
        // Notes beside the input and notes beside the result are separate lists, and both are
        // gathered.
        notes.insert(notes.end(), explanation.inputNotes.begin(), explanation.inputNotes.end());
        notes.insert(notes.end(), explanation.notes.begin(), explanation.notes.end());
    }
    // Pins the total, so a note gained or lost by any of these seven explanations shows up here.
    ASSERT_EQ(notes.size(), 9u);
    // What each cited paragraph must say for the note to stand on it.
    struct Says {
        std::string citation;
        fees::NoteKind kind;
        std::string words;
    };
    // Rows are found by the printed form of the citation, so the first column must match the
    // output of CitationText character for character.
    const std::vector<Says> says = {
        {"第十七条", fees::NoteKind::Appeal, "按照不服一审判决部分的上诉请求数额交纳案件受理费"},
        {"第十九条", fees::NoteKind::Retrial, "按照不服原判决部分的再审请求数额交纳案件受理费"},
        {"第十三条第二款", fees::NoteKind::ProvincialRange, "在本条第(二)项、第(三)项、第(六)项规定的幅度内制定具体交纳标准"},
    };
    for (const fees::Note& note : notes) {
        const std::string cited = fees::CitationText(note.citation);
        SCOPED_TRACE(cited);
        const std::vector<std::string> paragraphs = Paragraphs(note.citation.document);
        std::vector<std::string> opened;
        for (const std::string& paragraph : paragraphs)
            if (fees::OpensCitation(paragraph, note.citation))
                opened.push_back(paragraph);
        // Must stop the test on failure, because opened[0] is read below.
        ASSERT_EQ(opened.size(), 1u);
        // Stays false when no row fits the note's citation, so a note on a new paragraph fails
        // until it gets a row here.
        bool known = false;
        for (const Says& row : says) {
            if (row.citation == cited) {
                known = true;
                EXPECT_EQ(note.kind, row.kind);
                EXPECT_NE(opened[0].find(row.words), std::string::npos) << opened[0];
            }
        }
        EXPECT_TRUE(known);
    }
}

struct CitationTextCase {
    Citation citation;
    const char* text;
};

// An item is printed with "项" for the measures but "目" for the lawyer standard, and an empty item
// adds nothing. The fifth value, the opening words of a later paragraph, does not appear in the
// text.
const CitationTextCase kCitationTexts[] = {
    {{FeeDocument::LitigationFeeMeasures, "第十三条", "（一）"}, "第十三条第（一）项"},
    {{FeeDocument::LitigationFeeMeasures, "第十四条", "（七）"}, "第十四条第（七）项"},
    {{FeeDocument::LitigationFeeMeasures, "第十五条", ""}, "第十五条"},
    {{FeeDocument::LitigationFeeMeasures, "第十三条", "", "第二款", "省、自治区"}, "第十三条第二款"},
    {{FeeDocument::LawyerFeeStandard, "一、办理民事、行政案件", "（二）"}, "一、办理民事、行政案件第（二）目"},
    {{FeeDocument::LawyerFeeStandard, "一、办理民事、行政案件", ""}, "一、办理民事、行政案件"},
};

class CitationText : public testing::TestWithParam<CitationTextCase> {};

TEST_P(CitationText, ReadsAsTheDocumentsCiteThemselves)
{
    // The qualifier is needed: inside this test the bare name means the fixture class.
    EXPECT_EQ(fees::CitationText(GetParam().citation), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Citations, CitationText, testing::ValuesIn(kCitationTexts),
                         [](const testing::TestParamInfo<CitationTextCase>& info) {
                             // The index also serves as the label, because a Chinese text would
                             // turn into a row of underscores.
                             return CaseName(info.index, std::to_string(info.index));
                         });

struct OpensCase {
    std::string_view paragraph;
    Citation citation;
    bool opens;
};

// The false rows guard against loose matching: a number that begins alike (十 and 十三), a number
// that ends alike (十九 and 九), an inserted article ("第十三条之一"), and an item or a cross-reference in
// place of a heading. The true rows allow a bare heading and a leading full-width space.
const OpensCase kOpensCases[] = {
    {"第十三条 案件受理费分别按照下列标准交纳：", {FeeDocument::LitigationFeeMeasures, "第十三条", "（一）"}, true},
    {"第十三条", {FeeDocument::LitigationFeeMeasures, "第十三条", ""}, true},
    {"　第十五条　以调解方式结案", {FeeDocument::LitigationFeeMeasures, "第十五条", ""}, true},
    {"第十条 当事人依法向人民法院申请", {FeeDocument::LitigationFeeMeasures, "第十条", ""}, true},
    {"第十条 当事人依法向人民法院申请", {FeeDocument::LitigationFeeMeasures, "第十三条", ""}, false},
    {"第十九条 依照本办法第九条规定", {FeeDocument::LitigationFeeMeasures, "第九条", ""}, false},
    {"第十三条之一", {FeeDocument::LitigationFeeMeasures, "第十三条", ""}, false},
    {"(一)财产案件根据诉讼请求的金额", {FeeDocument::LitigationFeeMeasures, "第十三条", "（一）"}, false},
    {"一、办理民事、行政案件", {FeeDocument::LawyerFeeStandard, "一、办理民事、行政案件", "（二）"}, true},
    {"参照本标准第一项第（二）目的规定", {FeeDocument::LawyerFeeStandard, "一、办理民事、行政案件", ""}, false},
    {"", {FeeDocument::LitigationFeeMeasures, "第十三条", ""}, false},
    // A later paragraph of an article: by its opening words, not the heading.
    {"省、自治区、直辖市人民政府可以", {FeeDocument::LitigationFeeMeasures, "第十三条", "", "第二款", "省、自治区"}, true},
    {"第十三条 案件受理费分别按照下列标准交纳：",
     {FeeDocument::LitigationFeeMeasures, "第十三条", "", "第二款", "省、自治区"}, false},
};

class OpensCitation : public testing::TestWithParam<OpensCase> {};

TEST_P(OpensCitation, OnlyAtTheArticlesOwnHeading)
{
    // Qualified for the same reason as in the test above: the fixture hides the function's name.
    EXPECT_EQ(fees::OpensCitation(GetParam().paragraph, GetParam().citation), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Paragraphs, OpensCitation, testing::ValuesIn(kOpensCases),
                         [](const testing::TestParamInfo<OpensCase>& info) {
                             return CaseName(info.index, std::to_string(info.index));
                         });

}  // namespace
}  // namespace fees_test
