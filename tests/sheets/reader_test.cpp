// Reading a spreadsheet's cells: amounts as spreadsheets write them, every
// refusal, the dialects and encodings of CSV and TSV, and the header row.
#include "sheets/amount_cell.h"
#include "sheets/batch_input.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "sheets/case_type_reading.h"
#include "sheets/delimited_text.h"
#include "wording/batch_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

using sheets::AmountRefusal;

// One cell and what the reader must make of it. unitPower is the number of places the column's
// unit moves the decimal point to the right: with 4, "133.75" becomes 1337500.
struct CellCase {
    const char *cell;
    int unitPower;
    AmountRefusal refusal;
    // The exact digits expected, without grouping, leading zeros or idle zeros after the point:
    // "1,337,500.00" gives "1337500". Refused rows carry "", which the test doesn't read.
    const char *decimal;  // with no refusal
};

// Holds no state. The parameterized cases run under the suite name Cells/AmountCellTest, so the
// plain tests further down can use the name AmountCellTest without clashing with this class.
class AmountCellTest : public testing::TestWithParam<CellCase> {};

TEST_P(AmountCellTest, ReadsTheWholeCellOrRefusesIt)
{
    const CellCase &c = GetParam();
    const sheets::AmountCell cell = sheets::readAmountCell(QString::fromUtf8(c.cell), c.unitPower);
    EXPECT_EQ(cell.refusal, c.refusal) << c.cell;
    // Digits and amount are compared where no refusal is expected. A refused cell must leave
    // decimal empty, so that a caller can't pick up the part read before the fault, such as the 12
    // of "12abc".
    if (c.refusal == AmountRefusal::None) {
        EXPECT_EQ(cell.decimal.toStdString(), c.decimal) << c.cell;
        // Compared without tolerance: the amount has to be the double nearest to the exact
        // decimal. For "0.123456" in unit 4 that is the double of "1234.56", which multiplying a
        // rounded 0.123456 by 10000 need not give.
        EXPECT_EQ(cell.amount, QString::fromUtf8(c.decimal).toDouble()) << c.cell;
    } else {
        EXPECT_TRUE(cell.decimal.isEmpty()) << c.cell;
    }
}

// Neighbouring rows fix which reason wins when several could apply. "12万" is a UnitWord, but
// "约50万" and "50万左右" are Approximate although they hold the same word; "-" alone is a Placeholder,
// while "-500" is Negative. Commas must part groups of three behind a first group of one to three
// digits, so "1,0000" fails on its last group and "1234,567" on its first. "0.00001" in unit 4
// shows the point moving four places, from five decimals to one: 0.1.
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
        CellCase{".5", 0, AmountRefusal::NotANumber, ""},
        CellCase{"5..0", 0, AmountRefusal::NotANumber, ""},
        CellCase{"1 000", 0, AmountRefusal::NotANumber, ""},
        CellCase{"&H10", 0, AmountRefusal::NotANumber, ""}));

TEST(AmountCellTest, RefusesWhatNoDoubleHolds)
{
    // 400 nines come to nearly 10 to the 400th, while the largest double is about 1.8 times 10 to
    // the 308th. Converted all the same, the amount would be infinity, so the cell has to be
    // refused.
    const QString huge(400, u'9');
    EXPECT_EQ(sheets::readAmountCell(huge).refusal, AmountRefusal::TooLarge);
}

// A cell of plain digits is read without the checks for marks, words and
// blanks; the same digits with a blank around go through all of them and
// must read alike, in every unit.
TEST(AmountCellTest, PlainDigitsReadAsTheWholeReaderReadsThem)
{
    // The values sit where two ways of reading could drift apart: leading and trailing zeros,
    // fractions that the units turn into whole numbers, and 9007199254740993, which is 2 to the
    // 53rd plus 1 and so has no exact double. The 400 nines check that both ways refuse alike.
    const QString cells[] = {"0", "007", "0.0", "1337500", "19999999.99", "0.005", "5.000", "00.50",
                             "9007199254740993", "123456789012345678901234567890.123", QString(400, u'9')};
    for (const QString &plain : cells) {
        for (const int unitPower : {0, 4, 8}) {
            // Adds the cell and the unit to each failure message inside this round; without it the
            // three comparisons below would not say which pair failed. The cut at 40 keeps the 400
            // nines out of the log.
            SCOPED_TRACE(plain.left(40).toStdString() + " unit " + std::to_string(unitPower));
            const sheets::AmountCell fast = sheets::readAmountCell(plain, unitPower);
            const sheets::AmountCell whole = sheets::readAmountCell(u' ' + plain + u'\t', unitPower);
            EXPECT_EQ(fast.refusal, whole.refusal);
            EXPECT_EQ(fast.decimal, whole.decimal);
            EXPECT_EQ(fast.amount, whole.amount);
        }
    }
}

// A case type cell, how it should be matched, and the type it gives. In the table below, Entry,
// Alias and Cause rows have a type, and Ambiguous and Unknown rows have none.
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
    // The way of matching is checked apart from the type, because different ways lead to the same
    // one: "离婚案件", "离婚" and "离婚纠纷" all give Divorce, as Entry, Alias and Cause. Where the table
    // has no type, the comparison below demands an empty optional, so a guess beside Ambiguous or
    // Unknown fails.
    EXPECT_EQ(reading.match, c.match) << c.cell;
    EXPECT_EQ(reading.type, c.type) << c.cell;
}

using wording::CaseType;
using sheets::TypeMatch;
// Blanks around a name don't count, as " 离婚案件 " shows. The Cause rows all end in 纠纷, but that
// ending is not enough for a match: "相邻关系纠纷" has it too and stays Unknown.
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
    // Inside quotes a comma, a line feed and a doubled quote are content: the third record's first
    // cell reads 他说"还", with one quote for each pair. Breaks are mixed on purpose, \r\n and \n,
    // and the last line has none.
    const QList<sheets::Record> records = sheets::parseDelimited(
        u"案由,标的额\r\n\"借款, 本息\",\"1,337,500.00\"\r\n\"他说\"\"还\"\"\",\"多\n行\"\n\n末行,5", u',');
    ASSERT_EQ(records.size(), 5);
    EXPECT_EQ(records[0].fields, (QStringList{u"案由"_qs, u"标的额"_qs}));
    EXPECT_EQ(records[1].fields, (QStringList{u"借款, 本息"_qs, u"1,337,500.00"_qs}));
    EXPECT_EQ(records[2].fields, (QStringList{u"他说\"还\""_qs, u"多\n行"_qs}));
    EXPECT_EQ(records[2].line, 3);
    // A blank line still yields a record, one without fields, rather than being dropped or read as
    // a single empty cell.
    EXPECT_TRUE(records[3].fields.isEmpty());
    EXPECT_EQ(records[4].line, 6);
    EXPECT_EQ(records[4].fields, (QStringList{u"末行"_qs, u"5"_qs}));
}

TEST(DelimitedTextTest, DecodesUtf8WithOrWithoutMarkAndGb18030)
{
    const QString text = u"财产案件,150000\n离婚案件,300000"_qs;
    // The same two lines in GBK, which GB18030 contains. The first byte, 0xB2, can only continue a
    // UTF-8 sequence and not start one, so these bytes can't pass for UTF-8.
    const QByteArray gbk("\xB2\xC6\xB2\xFA\xB0\xB8\xBC\xFE,150000\n\xC0\xEB\xBB\xE9\xB0\xB8\xBC\xFE,300000");
    const struct {
        QByteArray bytes;
        const char *encoding;
    } cases[] = {{text.toUtf8(), "UTF-8"}, {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), "UTF-8"}, {gbk, "GB18030"}};
    for (const auto &c : cases) {
        const sheets::DecodedText decoded = sheets::decodeSpreadsheetText(c.bytes);
        // The text compared with has no byte-order mark, so the second case also checks that the
        // mark is removed. Left in, it would stick to the first cell and spoil its match.
        EXPECT_EQ(decoded.text, text) << c.encoding;
        EXPECT_EQ(decoded.encoding.toStdString(), c.encoding);
    }
}

// Reads a UTF-16 literal up to its terminating null. The local string is gone when this returns,
// so the tests look at the result after its source has ended, and rows that merely pointed into
// that string would not survive.
sheets::BatchInput batchOf(const char16_t *text)
{
    const QString s = QString::fromUtf16(text);
    return sheets::readBatchText(s);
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
    // The amount stays as written, 30 and not 300000. The unit is kept once, in layout.unitPower,
    // and is applied when the row is computed; scaling here as well would count it twice.
    EXPECT_EQ(input.rows[1].amount, u"30"_qs);
}

// The columns are counted from 0, and a typeColumn of -1 means that no column holds the type.
// amountColumn has no such value in the table: it is 0 even for text of blank lines alone. rows
// counts the rows below the header.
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

// Without a header the contents decide: "离婚案件\t300000" puts the type in column 0 and the amount in
// column 1, and the same cells the other way round swap the two. "信用卡纠纷\t12万" still finds its
// amount column, although "12万" is itself refused as an amount. Under the lone title 案由 the amount
// column is 1, one past the end of the row, and the row is counted all the same.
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

struct SeparatorCase {
    const char16_t *text;
    char16_t separator;  // 0: none, each line is one cell
};

class SeparatorTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorTest, ChosenFromTheWholeText)
{
    const SeparatorCase &c = GetParam();
    // QChar(0) is the null character, by which chooseSeparator reports that the text has no
    // separator.
    EXPECT_EQ(sheets::chooseSeparator(c.text), QChar(c.separator)) << QString::fromUtf16(c.text).toStdString();
}

// Commas inside quotes or digit groups are weak evidence. In "\"1,000\";\"2,000\"" both are
// quoted, which leaves the semicolon; in "财产案件;2,000,000" the semicolon wins although there are
// two commas to one. "1,337,500" by itself is a whole amount, so nothing separates, but the same
// kind of amount behind "财产案件," is split at commas.
INSTANTIATE_TEST_SUITE_P(
    Separators, SeparatorTest,
    testing::Values(SeparatorCase{u"案由\t标的额\n", u'\t'},
                    // A tab anywhere, even after many lines of commas.
                    SeparatorCase{u"财产案件,1\n财产案件,2\n财产案件\t3\n", u'\t'},
                    SeparatorCase{u"案由,标的额\n", u','},
                    SeparatorCase{u"案由;标的额\n财产案件;2,000,000\n", u';'},
                    SeparatorCase{u"财产案件,1000\n离婚案件,300000\n", u','},
                    SeparatorCase{u"财产案件;2,000,000\n离婚案件;1,000\n", u';'},
                    SeparatorCase{u"\"1,000\";\"2,000\"\n", u';'},
                    SeparatorCase{u"150000\n", 0},
                    // Lines that are each one amount with digit groups.
                    SeparatorCase{u"20000\n2,000,000\n", 0},
                    SeparatorCase{u"1,337,500\n", 0},
                    SeparatorCase{u"1,337,500.00\n¥2,000,000元\n", 0},
                    SeparatorCase{u"金额\n1,337,500\n20000\n", 0},
                    // A one-title header says one column, whatever the lines below it.
                    SeparatorCase{u"金额\n1,337,500\n财产案件,1000\n", 0},
                    // A header of two titles says commas, whatever the lines below it.
                    SeparatorCase{u"案件类型,金额\n财产案件,2,000,000\n", u','},
                    // A line that splits is a line of commas, even where it splits an amount.
                    SeparatorCase{u"财产案件,2,000,000\n", u','}));

// What the reader makes of a line: its fee where it computes, else why not.
struct Outcome {
    int line;
    const char *fee;  // nullptr: refused
    sheets::LineRefusal refusal = sheets::LineRefusal::None;
};

struct ReadingCase {
    const char *name;
    const char16_t *text;
    // One outcome for each row in the order of the text, refused rows included; blank lines and
    // the header have none.
    std::vector<Outcome> rows;
};

class ReadingTest : public testing::TestWithParam<ReadingCase> {};

// Compares field by field, so that a failure names the field and the line. The return type has to
// be void for ASSERT_EQ to compile here. A mismatch in size ends this helper but not the calling
// test, and keeps expected.at(i) within its list.
void ExpectSameRows(const QList<sheets::BatchRow> &rows, const QList<sheets::BatchRow> &expected, const char *name)
{
    ASSERT_EQ(rows.size(), expected.size()) << name;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const sheets::BatchRow &a = rows.at(i), &b = expected.at(i);
        EXPECT_EQ(a.line, b.line) << name;
        EXPECT_EQ(a.type, b.type) << name << " line " << b.line;
        EXPECT_EQ(a.amount, b.amount) << name << " line " << b.line;
        EXPECT_EQ(a.refusal, b.refusal) << name << " line " << b.line;
        EXPECT_EQ(a.cells, b.cells) << name << " line " << b.line;
        EXPECT_EQ(a.columns, b.columns) << name << " line " << b.line;
    }
}

TEST_P(ReadingTest, EachLineIsReadWholeOrRefusedWhole)
{
    const ReadingCase &c = GetParam();
    const sheets::BatchInput input = sheets::readBatchText(c.text);
    // A paste takes a headed table's rows as it reads them; the records of
    // the whole text, and a later part of it read as quorvel-fees reads a
    // long table, give the same rows.
    const QChar separator = sheets::chooseSeparator(c.text);
    const QList<sheets::Record> records = sheets::parseDelimited(c.text, separator);
    const sheets::BatchInput whole = sheets::readBatch(records, separator);
    EXPECT_EQ(input.layout.header, whole.layout.header) << c.name;
    EXPECT_EQ(input.layout.columns, whole.layout.columns) << c.name;
    EXPECT_EQ(input.layout.amountColumn, whole.layout.amountColumn) << c.name;
    EXPECT_EQ(input.layout.typeColumn, whole.layout.typeColumn) << c.name;
    ExpectSameRows(input.rows, whole.rows, c.name);
    if (input.layout.header) {
        // The part below the header's line.
        const auto head = std::find_if(records.cbegin(), records.cend(), [](const sheets::Record &record) {
            return !record.fields.join(QString()).trimmed().isEmpty();
        });
        const QStringView text(c.text);
        qsizetype below = 0;
        // Each round steps just past the next line break, so after head->line rounds below is the
        // start of the line under the header. For "\n\t\n案件类型\t金额\n" it goes 0, 1, 3, 11. A headed
        // case needs a break after its header: without one, indexOf gives -1 and below returns to
        // 0.
        for (int line = 1; line <= head->line; ++line)
            below = text.indexOf(u'\n', below) + 1;
        // The part has no header of its own, so the layout found in the whole text is handed over.
        // head->line tells how many lines came before, which lets the rows carry the same line
        // numbers as in the full reading.
        ExpectSameRows(sheets::batchRows(text.mid(below), head->line, input.layout, separator), input.rows, c.name);
    }
    ASSERT_EQ(input.rows.size(), qsizetype(c.rows.size())) << c.name;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const Outcome &expected = c.rows[i];
        const sheets::BatchRow &row = input.rows.at(qsizetype(i));
        // Property stands in where a row names no type, as for the bare "20000" with its fee of
        // 300. A row's own type goes first: "离婚案件,300000" gives the divorce range "550-- 800".
        const sheets::RowResult result =
            sheets::computeRow(row, wording::CaseType::Property, input.layout.unitPower);
        EXPECT_EQ(row.line, expected.line) << c.name;
        EXPECT_EQ(row.refusal, expected.refusal) << c.name << " line " << row.line;
        if (expected.fee)
            EXPECT_EQ(result.feeText.toStdString(), expected.fee) << c.name << " line " << row.line;
        else
            EXPECT_FALSE(result.computed()) << c.name << " line " << row.line;
    }
}

using sheets::LineRefusal;
// One amount, written in different surroundings, shows the rules. "财产案件,2,000,000" makes four
// cells: under two titles that is Cells, without a header SplitAmount, and with the amount in
// quotes or behind a semicolon it is read and gives 22800. "1,500" under 序号,金额 fills both columns,
// so the amount is 500 and the fee 50. With tabs, an extra cell holding 5 refuses the row, but an
// empty one at the end is ignored.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingTest,
    testing::Values(
        ReadingCase{"grouped amounts in one column", u"20000\n2,000,000\n", {{1, "300"}, {2, "22800"}}},
        ReadingCase{"grouped amount under a title", u"金额\n1,337,500\n", {{2, "16837"}}},
        ReadingCase{"grouped amount without a title", u"1,337,500\n", {{1, "16837"}}},
        ReadingCase{"a spreadsheet's column", u"金额\r\n1,337,500\r\n20000\r\n", {{2, "16837"}, {3, "300"}}},
        ReadingCase{"points and marks", u"1,337,500.00\n¥2,000,000元\n", {{1, "16837"}, {2, "22800"}}},
        ReadingCase{"more cells than the header",
                    u"案件类型,金额\n财产案件,2,000,000\n离婚案件,300000\n",
                    {{2, nullptr, LineRefusal::Cells}, {3, "550-- 800"}}},
        ReadingCase{"fewer cells than the header", u"金额,案件类型\n1000\n", {{2, nullptr, LineRefusal::Cells}}},
        ReadingCase{"quoted grouped amount", u"案件类型,金额\n财产案件,\"2,000,000\"\n", {{2, "22800"}}},
        ReadingCase{"quoted amounts without a header",
                    u"\"财产案件\",\"2,000,000\"\n\"财产案件\",\"1,337,500\"\n",
                    {{1, "22800"}, {2, "16837"}}},
        ReadingCase{"semicolons and grouped amounts",
                    u"案件类型;金额\n财产案件;2,000,000\n离婚案件;300000\n",
                    {{2, "22800"}, {3, "550-- 800"}}},
        ReadingCase{"semicolons without a header", u"财产案件;2,000,000\n财产案件;1,337,500\n",
                    {{1, "22800"}, {2, "16837"}}},
        // Without a header, "财产案件,2,000,000" may be two cells or four.
        ReadingCase{"a comma between digit groups", u"财产案件,2,000,000\n", {{1, nullptr, LineRefusal::SplitAmount}}},
        ReadingCase{"one such line among others",
                    u"财产案件,1000\n财产案件,2,000,000\n离婚案件,300000\n",
                    {{1, "50"}, {2, nullptr, LineRefusal::SplitAmount}, {3, "550-- 800"}}},
        ReadingCase{"a line of one cell among lines of two", u"财产案件,1000\n20000\n离婚案件,300000\n",
                    {{1, "50"}, {2, nullptr, LineRefusal::Cells}, {3, "550-- 800"}}},
        ReadingCase{"an extra cell between tabs", u"案件类型\t金额\n财产案件\t1000\t5\n财产案件\t1000\t\n",
                    {{2, nullptr, LineRefusal::TabCells}, {3, "50"}}},
        // Under a header, its columns decide, as CSV has it.
        ReadingCase{"commas under a header that agree", u"序号,金额\n1,500\n", {{2, "50"}}},
        ReadingCase{"a grouped amount in a column of tabs", u"案件类型\t金额\n财产案件\t2,000,000\n", {{2, "22800"}}},
        // Blank lines above and among the rows, a line break in quotes, a
        // last line without its break.
        ReadingCase{"blank and quoted lines under a header",
                    u"\n\t\n案件类型\t金额\n\"财产\n案件\"\t1000\n\t\n财产案件\t 2000",
                    {{4, nullptr}, {7, "50"}}},
        ReadingCase{"blank lines above a table without a header", u"\r\n\r\n财产案件,1000\r\n\r\n财产案件,2000",
                    {{3, "50"}, {5, "50"}}}));

TEST(DecodingTest, RefusesTextInNeitherEncodingNamingWhere)
{
    const struct {
        const char *name;
        // The first case breaks its literal after \xFF because a hex escape takes in all hex
        // digits that follow and would swallow the zeros.
        QByteArray bytes;
        const char *encoding;
        // Both count from 1, and byte counts raw bytes within the line, not characters. In the
        // first case two characters of three bytes, a tab and "30" make nine bytes, so 0xFF is the
        // tenth. A byte-order mark counts too: in the last case three bytes of mark put the bad
        // one at 4.
        qsizetype line, byte;
        unsigned char value;
    } cases[] = {
        {"one 0xFF in UTF-8", QByteArray("\xE8\xB4\xA2\xE4\xBA\xA7\xE6\xA1\x88\xE4\xBB\xB6\t150000\n"
                                         "\xE7\xA6\xBB\xE5\xA9\x9A\t30\xFF" "0000\n"),
         "UTF-8", 2, 10, 0xFF},
        // Valid GB18030 as a whole, but UTF-8 with two stray bytes: GB18030 would garble every row.
        {"stray bytes GB18030 would take",
         QByteArray("\xE8\xB4\xA2\xE4\xBA\xA7\xE6\xA1\x88\xE4\xBB\xB6,150000\n"
                    "\xE8\xB4\xA2\xE4\xBA\xA7\xE6\xA1\x88\xE4\xBB\xB6,\xB2\xC6\n"),
         "UTF-8", 2, 14, 0xB2},
        {"GBK with a byte no sequence starts with", QByteArray("\xB2\xC6\xB2\xFA,1\n\xC0\xEB,\xFF\n"), "GB18030", 2, 4,
         0xFF},
        {"GBK cut off at the end", QByteArray("\xB2\xC6\xB2"), "GB18030", 1, 3, 0xB2},
        {"a byte-order mark says UTF-8", QByteArray("\xEF\xBB\xBF\xB2\xC6,1\n"), "UTF-8", 1, 4, 0xB2},
    };
    for (const auto &c : cases) {
        const sheets::DecodedText decoded = sheets::decodeSpreadsheetText(c.bytes);
        EXPECT_FALSE(decoded.ok()) << c.name;
        EXPECT_EQ(decoded.failedEncoding.toStdString(), c.encoding) << c.name;
        EXPECT_EQ(decoded.line, c.line) << c.name;
        EXPECT_EQ(decoded.byte, c.byte) << c.name;
        EXPECT_EQ(decoded.value, c.value) << c.name;
    }
    QString reason;
    EXPECT_FALSE(sheets::readBatchBytes(cases[0].bytes, &reason));
    EXPECT_EQ(reason,
              u"它不是 UTF-8 或 GB18030 编码的文本（按 UTF-8 读到第 2 行第 10 个字节 \\xFF 时无法解读），请在表格软件中另存为“CSV UTF-8”后再试。"_qs);
}

TEST(DecodingTest, NulIsTextAndItsRowIsRefusedWithItEscaped)
{
    // The length is given because QByteArray would otherwise stop at the NUL: 7 bytes of title
    // line, 4 of "1\0" "2\n" and 6 of "20000\n" make 17. The literal is split after \0 because
    // "\02" would be a single octal escape.
    const std::optional<sheets::BatchInput> input = sheets::readBatchBytes(QByteArray("\xE9\x87\x91\xE9\xA2\x9D\n1\0" "2\n20000\n", 17), nullptr);
    ASSERT_TRUE(input);
    ASSERT_EQ(input->rows.size(), 2);
    const sheets::RowResult row = sheets::computeRow(input->rows.at(0), wording::CaseType::Property, 0);
    EXPECT_EQ(sheets::noteText(row), u"未计算：“1\\x002”不是金额。"_qs);
    // The row after the NUL must still be read; text treated as ending at the NUL would lose it.
    EXPECT_EQ(sheets::computeRow(input->rows.at(1), wording::CaseType::Property, 0).feeText, u"300"_qs);
}

TEST(MessageTest, QuotesAtMostFortyCharactersWithControlsEscaped)
{
    EXPECT_EQ(wording::shownCell(u"abc"), u"abc"_qs);
    EXPECT_EQ(wording::shownCell(u"a\tb\u0001\u007F\u0085"), u"a\\x09b\\x01\\x7F\\x85"_qs);
    EXPECT_EQ(wording::shownCell(u"\u202E\uFFFD\U0001F600"), u"\\u202E\\uFFFD\U0001F600"_qs);
    // Forty is the last length shown whole. With 41 characters the first forty stay and the mark …
    // stands for the rest.
    EXPECT_EQ(wording::shownCell(QString(40, u'财')), QString(40, u'财'));
    EXPECT_EQ(wording::shownCell(QString(41, u'财')), QString(40, u'财') + u'…');
    EXPECT_EQ(wording::shownByte(0xFF), u"\\xFF"_qs);
}

TEST(MessageTest, AHugeCellOrLineGivesAShortReason)
{
    const QString huge(10 * 1024 * 1024, u'9');
    // Each text brings the ten million digits into the note by another way: as an amount spoilt by
    // its final x, as a line with three cells under two titles, and as part of an unknown type.
    // Each must be quoted briefly.
    for (const QString &text : {u"金额\n"_qs + huge + u'x', u"案件类型,金额\n财产案件,1,"_qs + huge,
                                u"未知"_qs + huge + u",1000\n"_qs}) {
        const sheets::BatchInput input = sheets::readBatchText(text);
        ASSERT_EQ(input.rows.size(), 1);
        const sheets::RowResult row = sheets::computeRow(input.rows.at(0), wording::CaseType::Property, 0);
        ASSERT_FALSE(row.computed());
        const QString note = sheets::noteText(row);
        // 200 leaves room for the forty quoted characters and the sentence around them. The …
        // checked below proves that the cell was quoted and cut, not just left out.
        EXPECT_LT(note.size(), 200) << note.left(200).toStdString();
        EXPECT_TRUE(note.contains(u'…')) << note.left(200).toStdString();
    }
}

}  // namespace
