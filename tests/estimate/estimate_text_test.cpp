// The estimate's sentences quote the regulation word for word, and its sheet
// says each of them where it applies.

#include "fees/estimate.h"
#include "wording/estimate_text.h"
#include "wording/sheet_text.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The whole text of the measures, decoded as UTF-8. A file that can't be opened gives an empty
// string rather than an error, so the caller checks the size before it searches.
QString Measures()
{
    std::ifstream file(std::string(QUORVEL_DOCUMENTS_SOURCE_DIR) + "/litigation_fee_measures.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return QString::fromStdString(text.str());
}

// Every quotation “…” in `sentence`.
QStringList Quotes(const QString &sentence)
{
    QStringList quotes;
    // The marks stay outside the capture, so the result can be looked up in the regulation as it
    // is. An empty pair “” doesn't count as a quotation.
    static const QRegularExpression quote(QStringLiteral("“([^”]+)”"));
    for (auto match = quote.globalMatch(sentence); match.hasNext();)
        quotes << match.next().captured(1);
    return quotes;
}

TEST(EstimateText, QuotesTheRegulationWordForWord)
{
    const QString measures = Measures();
    ASSERT_GT(measures.size(), 1000);
    // The expected number of quotations guards the loop below: a sentence that lost its marks
    // would give no quotes, and the loop would then pass without comparing anything.
    const struct {
        QString sentence;
        QStringList articles;
        int quotes;
    } sentences[] = {
        {wording::advancePaymentSentence(), {QStringLiteral("第二十条")}, 3},
        {wording::feeBurdenSentence(), {QStringLiteral("第二十九条")}, 2},
        {wording::halvingsApartSentence(), {QStringLiteral("第十五条"), QStringLiteral("第十六条")}, 2},
    };
    for (const auto &s : sentences) {
        const QStringList quotes = Quotes(s.sentence);
        EXPECT_EQ(quotes.size(), s.quotes) << s.sentence.toStdString();
        for (const QString &quote : quotes) {
            // Within the article cited: from its heading to the next article.
            bool found = false;
            for (const QString &article : s.articles) {
                // Anchored to a line's start and followed by a space, so a mention of the article
                // inside another article's text isn't taken for its heading.
                const qsizetype start = measures.indexOf(QRegularExpression(QStringLiteral("^") + article + u' ',
                                                                            QRegularExpression::MultilineOption));
                ASSERT_GE(start, 0) << article.toStdString();
                // The search starts one character on, or the heading just found would match again
                // and the article would come out empty.
                const qsizetype end = measures.indexOf(QRegularExpression(QStringLiteral("^第[一二三四五六七八九十]+条 "),
                                                                          QRegularExpression::MultilineOption),
                                                       start + 1);
                // A sentence citing two articles may quote from either, so one hit is enough: a
                // quotation from 第十六条 passes although 第十五条 lacks it.
                found = found || measures.mid(start, end - start).contains(quote);
            }
            EXPECT_TRUE(found) << quote.toStdString();
        }
        for (const QString &article : s.articles)
            EXPECT_TRUE(s.sentence.contains(article)) << s.sentence.toStdString();
    }
}

// Only the text is kept, and contains() on the list compares whole blocks: a sentence buried in a
// longer block doesn't count as present.
QStringList Texts(const QList<explain::ExplanationBlock> &blocks)
{
    QStringList texts;
    for (const explain::ExplanationBlock &block : blocks)
        texts << block.text;
    return texts;
}

// The halves' sentence stands where halves are listed; the lawyer's standard
// closes the sheet where the lawyer's fee is listed.
TEST(EstimateText, SheetSaysWhatApplies)
{
    const fees::EstimateInput property{fees::CivilCase::Property, "1337500", {true, "1000000"}, {true, "500000"}, {}};
    const QStringList full = Texts(wording::estimateBlocks(fees::EstimateLawsuit(property)));
    EXPECT_TRUE(full.contains(wording::halvingsApartSentence()));
    EXPECT_TRUE(full.contains(wording::advancePaymentSentence()));
    EXPECT_TRUE(full.contains(wording::feeBurdenSentence()));
    EXPECT_TRUE(full.contains(wording::lawyerStandardClosingLine()));
    EXPECT_TRUE(full.contains(QStringLiteral("财产保全申请费：按 1000000 元计，依第十四条第（二）项为 5000 元。"))) << full.join(u'\n').toStdString();
    EXPECT_TRUE(full.contains(QStringLiteral(
        "一审判决结案：合计 21837 元（一审案件受理费＋财产保全申请费），大写人民币贰万壹仟捌佰叁拾柒元整。")));

    // An objection has one line, without halves or a lawyer's fee. Both sentences tied to those
    // must be gone, while the burden sentence stays and the sheet closes with the measures' line
    // instead.
    const fees::EstimateInput objection{fees::CivilCase::JurisdictionObjection, std::nullopt, {}, {}, {}};
    const QStringList plain = Texts(wording::estimateBlocks(fees::EstimateLawsuit(objection)));
    EXPECT_FALSE(plain.contains(wording::halvingsApartSentence()));
    EXPECT_FALSE(plain.contains(wording::lawyerStandardClosingLine()));
    EXPECT_TRUE(plain.contains(wording::feeBurdenSentence()));
    EXPECT_EQ(wording::estimateSheetWords(fees::EstimateLawsuit(objection)).closing, wording::measuresClosingLine());
}

}  // namespace
