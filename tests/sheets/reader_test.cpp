// Reading a spreadsheet's cells: amounts as spreadsheets write them, every
// refusal, the dialects and encodings of CSV and TSV, and the header row.
#include "sheets/amount_cell.h"
#include "sheets/batch_input.h"
#include "sheets/case_type_reading.h"
#include "sheets/delimited_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace {

using sheets::AmountRefusal;

struct CellCase {
    const char *cell;
    int unitPower;
    AmountRefusal refusal;
    const char *decimal;  // with no refusal
};

class AmountCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(AmountCellTest, ReadsTheWholeCellOrRefusesIt)
{
    const CellCase &c = GetParam();
    const sheets::AmountCell cell = sheets::readAmountCell(QString::fromUtf8(c.cell), c.unitPower);
    EXPECT_EQ(cell.refusal, c.refusal) << c.cell;
    if (c.refusal == AmountRefusal::None) {
        EXPECT_EQ(cell.decimal.toStdString(), c.decimal) << c.cell;
        EXPECT_EQ(cell.amount, QString::fromUtf8(c.decimal).toDouble()) << c.cell;
    } else {
        EXPECT_TRUE(cell.decimal.isEmpty()) << c.cell;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, AmountCellTest,
    testing::Values(
        // As spreadsheets write amounts.
        CellCase{"150000", 0, AmountRefusal::None, "150000"},
        CellCase{"1,337,500.00", 0, AmountRefusal::None, "1337500"},
        CellCase{"10,000", 0, AmountRefusal::None, "10000"},
        CellCase{"999", 0, AmountRefusal::None, "999"},
        CellCase{"0", 0, AmountRefusal::None, "0"},
        CellCase{"0.5", 0, AmountRefusal::None, "0.5"},
        CellCase{"007", 0, AmountRefusal::None, "7"},
        CellCase{"  150000\t", 0, AmountRefusal::None, "150000"},
        CellCase{"\u00A0150000\u3000", 0, AmountRefusal::None, "150000"},
        CellCase{"１３３７５００", 0, AmountRefusal::None, "1337500"},
        CellCase{"１，３３７，５００．５０", 0, AmountRefusal::None, "1337500.5"},
        CellCase{"¥1,000", 0, AmountRefusal::None, "1000"},
        CellCase{"￥500元", 0, AmountRefusal::None, "500"},
        CellCase{"500 元", 0, AmountRefusal::None, "500"},
        // The column's unit moves the point exactly.
        CellCase{"133.75", 4, AmountRefusal::None, "1337500"},
        CellCase{"1,000.5", 4, AmountRefusal::None, "10005000"},
        CellCase{"30", 4, AmountRefusal::None, "300000"},
        CellCase{"0.00001", 4, AmountRefusal::None, "0.1"},
        CellCase{"0.123456", 4, AmountRefusal::None, "1234.56"},
        // Never a prefix: everything else is refused with its reason.
        CellCase{"", 0, AmountRefusal::Empty, ""},
        CellCase{"   ", 0, AmountRefusal::Empty, ""},
        CellCase{"12万", 0, AmountRefusal::UnitWord, ""},
        CellCase{"3亿元", 0, AmountRefusal::UnitWord, ""},
        CellCase{"约50万", 0, AmountRefusal::Approximate, ""},
        CellCase{"50万左右", 0, AmountRefusal::Approximate, ""},
        CellCase{"1,33,7500", 0, AmountRefusal::BadGrouping, ""},
        CellCase{"1,0000", 0, AmountRefusal::BadGrouping, ""},
        CellCase{"1234,567", 0, AmountRefusal::BadGrouping, ""},
        CellCase{"—", 0, AmountRefusal::Placeholder, ""},
        CellCase{"-", 0, AmountRefusal::Placeholder, ""},
        CellCase{"/", 0, AmountRefusal::Placeholder, ""},
        CellCase{"-500", 0, AmountRefusal::Negative, ""},
        CellCase{"－500", 0, AmountRefusal::Negative, ""},
        CellCase{"(500)", 0, AmountRefusal::Negative, ""},
        CellCase{"#N/A", 0, AmountRefusal::FormulaError, ""},
        CellCase{"#VALUE!", 0, AmountRefusal::FormulaError, ""},
        CellCase{"#DIV/0!", 0, AmountRefusal::FormulaError, ""},
        CellCase{"1.2E+07", 0, AmountRefusal::Scientific, ""},
        CellCase{"12abc", 0, AmountRefusal::NotANumber, ""},
        CellCase{"abc", 0, AmountRefusal::NotANumber, ""},
        CellCase{"1.2.3", 0, AmountRefusal::NotANumber, ""},
        CellCase{"12.", 0, AmountRefusal::NotANumber, ""},
        CellCase{"1 000", 0, AmountRefusal::NotANumber, ""},
        CellCase{"&H10", 0, AmountRefusal::NotANumber, ""}));

TEST(AmountCellTest, RefusesWhatNoDoubleHolds)
{
    const QString huge(400, u'9');
    EXPECT_EQ(sheets::readAmountCell(huge).refusal, AmountRefusal::TooLarge);
}

struct TypeCase {
    const char *cell;
    sheets::TypeMatch match;
    std::optional<wording::CaseType> type;
};

class CaseTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(CaseTypeTest, NamesOneEntryOrNone)
{
    const TypeCase &c = GetParam();
    const sheets::TypeReading reading = sheets::readCaseType(QString::fromUtf8(c.cell));
    EXPECT_EQ(reading.match, c.match) << c.cell;
    EXPECT_EQ(reading.type, c.type) << c.cell;
}

using wording::CaseType;
using sheets::TypeMatch;
INSTANTIATE_TEST_SUITE_P(
    Types, CaseTypeTest,
    testing::Values(TypeCase{"财产案件", TypeMatch::Entry, CaseType::Property},
                    TypeCase{" 离婚案件 ", TypeMatch::Entry, CaseType::Divorce},
                    TypeCase{"申请撤销仲裁裁决或者认定仲裁协议效力", TypeMatch::Entry, CaseType::ArbitralAward},
                    TypeCase{"律师代理费", TypeMatch::Entry, CaseType::AgencyFee},
                    TypeCase{"离婚", TypeMatch::Alias, CaseType::Divorce},
                    TypeCase{"支付令", TypeMatch::Alias, CaseType::PaymentOrder},
                    TypeCase{"代理费", TypeMatch::Alias, CaseType::AgencyFee},
                    TypeCase{"申请执行", TypeMatch::Ambiguous, std::nullopt},
                    TypeCase{"执行", TypeMatch::Ambiguous, std::nullopt},
                    TypeCase{"金融借款合同纠纷", TypeMatch::Cause, CaseType::Property},
                    TypeCase{"信用卡纠纷", TypeMatch::Cause, CaseType::Property},
                    TypeCase{"民间借贷纠纷", TypeMatch::Cause, CaseType::Property},
                    TypeCase{"机动车交通事故责任纠纷", TypeMatch::Cause, CaseType::Property},
                    TypeCase{"离婚纠纷", TypeMatch::Cause, CaseType::Divorce},
                    TypeCase{"劳动合同纠纷", TypeMatch::Cause, CaseType::LabourDispute},
                    TypeCase{"名誉权纠纷", TypeMatch::Cause, CaseType::PersonalityRights},
                    TypeCase{"侵害商标权纠纷", TypeMatch::Cause, CaseType::IntellectualProperty},
                    // The cause alone does not say whether property is claimed.
                    TypeCase{"确认合同无效纠纷", TypeMatch::Unknown, std::nullopt},
                    TypeCase{"相邻关系纠纷", TypeMatch::Unknown, std::nullopt},
                    TypeCase{"刑事", TypeMatch::Unknown, std::nullopt}));

TEST(DelimitedTextTest, QuotedFieldsHoldSeparatorsQuotesAndLineBreaks)
{
    const QList<sheets::Record> records = sheets::parseDelimited(
        u"案由,标的额\r\n\"借款, 本息\",\"1,337,500.00\"\r\n\"他说\"\"还\"\"\",\"多\n行\"\n\n末行,5", u',');
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(records[0].fields, (QStringList{u"案由"_qs, u"标的额"_qs}));
    EXPECT_EQ(records[1].fields, (QStringList{u"借款, 本息"_qs, u"1,337,500.00"_qs}));
    EXPECT_EQ(records[2].fields, (QStringList{u"他说\"还\""_qs, u"多\n行"_qs}));
    EXPECT_EQ(records[2].line, 3);
    EXPECT_TRUE(records[3].fields.isEmpty());
    EXPECT_EQ(records[4].line, 6);
    EXPECT_EQ(records[4].fields, (QStringList{u"末行"_qs, u"5"_qs}));
}

TEST(DelimitedTextTest, FindsTheSeparatorOutsideQuotes)
{
    EXPECT_EQ(sheets::detectSeparator(u"案由\t标的额\n"), u'\t');
    EXPECT_EQ(sheets::detectSeparator(u"案由,标的额\n"), u',');
    EXPECT_EQ(sheets::detectSeparator(u"案由;标的额\n1;2"), u';');
    EXPECT_EQ(sheets::detectSeparator(u"\"1,000\";\"2,000\"\n"), u';');
    EXPECT_EQ(sheets::detectSeparator(u"150000\n"), u'\t');
}

struct EncodingCase {
    QByteArray bytes;
    const char *encoding;
};

TEST(DelimitedTextTest, DecodesUtf8WithOrWithoutMarkAndGb18030)
{
    const QString text = u"财产案件,150000\n离婚案件,300000"_qs;
    const QByteArray gbk("\xB2\xC6\xB2\xFA\xB0\xB8\xBC\xFE,150000\n\xC0\xEB\xBB\xE9\xB0\xB8\xBC\xFE,300000");
    for (const EncodingCase &c : {EncodingCase{text.toUtf8(), "UTF-8"},
                                  EncodingCase{QByteArray("\xEF\xBB\xBF") + text.toUtf8(), "UTF-8"},
                                  EncodingCase{gbk, "GB18030"}}) {
        QString encoding;
        EXPECT_EQ(sheets::decodeSpreadsheetText(c.bytes, &encoding), text) << c.encoding;
        EXPECT_EQ(encoding.toStdString(), c.encoding);
    }
    // A byte no GB18030 sequence starts with stands as U+FFFD; the rest reads.
    EXPECT_EQ(sheets::decodeSpreadsheetText(QByteArray("\xB2\xC6\xFF,1")), u"财\uFFFD,1"_qs);
}

sheets::BatchInput batchOf(const char16_t *text)
{
    const QString s = QString::fromUtf16(text);
    return sheets::readBatch(sheets::parseDelimited(s, sheets::detectSeparator(s)));
}

TEST(BatchInputTest, HeaderNamesColumnsAndUnit)
{
    const sheets::BatchInput input = batchOf(u"案由\t标的额（万元）\r\n金融借款合同纠纷\t133.75\r\n\r\n离婚\t30\r\n");
    EXPECT_TRUE(input.layout.header);
    EXPECT_EQ(input.layout.typeColumn, 0);
    EXPECT_EQ(input.layout.amountColumn, 1);
    EXPECT_EQ(input.layout.unitPower, 4);
    EXPECT_EQ(input.layout.amountTitle, u"标的额（万元）"_qs);
    ASSERT_EQ(input.rows.size(), 2);
    EXPECT_EQ(input.rows[0].line, 2);
    EXPECT_EQ(input.rows[1].line, 4);
    EXPECT_EQ(input.rows[1].type, u"离婚"_qs);
    EXPECT_EQ(input.rows[1].amount, u"30"_qs);
}

struct LayoutCase {
    const char16_t *text;
    bool header;
    int typeColumn;
    int amountColumn;
    int unitPower;
    int rows;
};

class BatchLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(BatchLayoutTest, FindsWhichColumnIsWhich)
{
    const LayoutCase &c = GetParam();
    const sheets::BatchInput input = batchOf(c.text);
    EXPECT_EQ(input.layout.header, c.header);
    EXPECT_EQ(input.layout.typeColumn, c.typeColumn);
    EXPECT_EQ(input.layout.amountColumn, c.amountColumn);
    EXPECT_EQ(input.layout.unitPower, c.unitPower);
    EXPECT_EQ(input.rows.size(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BatchLayoutTest,
    testing::Values(LayoutCase{u"150000\n200000\n", false, -1, 0, 0, 2},
                    LayoutCase{u"金额\n150000\n", true, -1, 0, 0, 1},
                    LayoutCase{u"标的额(元)\n1,000\n", true, -1, 0, 0, 1},
                    LayoutCase{u"诉讼标的\t案件类型\n150000\t离婚案件\n", true, 1, 0, 0, 1},
                    LayoutCase{u"争议金额（万元）,类型\n15,财产案件\n", true, 1, 0, 4, 1},
                    LayoutCase{u"离婚案件\t300000\n财产案件\t1\n", false, 0, 1, 0, 2},
                    LayoutCase{u"300000\t离婚案件\n", false, 1, 0, 0, 1},
                    LayoutCase{u"信用卡纠纷\t12万\n", false, 0, 1, 0, 1},
                    // A header of a type column alone: the amounts would stand beside it.
                    LayoutCase{u"案由\n离婚\n", true, 0, 1, 0, 1},
                    LayoutCase{u"\n\n", false, -1, 0, 0, 0}));

}  // namespace
