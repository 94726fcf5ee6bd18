// One row computed as the calculator windows compute it, the table's texts
// and totals, and the files written back: the CSV's bytes and the workbook
// as openpyxl reads it.
#include "fees/fee_text.h"
#include "fees/property_case_fee.h"
#include "sheets/batch_files.h"
#include "sheets/batch_workbook.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "sheets/delimited_text.h"
#include "wording/batch_text.h"
#include "wording/case_types.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <charconv>

namespace {

using wording::BatchColumn;
using wording::CaseType;

sheets::RowResult row(const char *type, const char *amount, int unitPower = 0,
                      CaseType defaultType = CaseType::Property)
{
    return sheets::computeRow({1, QString::fromUtf8(type), QString::fromUtf8(amount)}, defaultType, unitPower);
}

struct RowCase {
    const char *type;
    const char *amount;
    int unitPower;
    const char *fee;    // as the window writes it
    const char *exact;  // 精确结果
    const char *half;   // 减半, "" where none applies
    const char *amountRead;
};

class RowTest : public testing::TestWithParam<RowCase> {};

TEST_P(RowTest, GivesTheWindowsFee)
{
    const RowCase &c = GetParam();
    const sheets::RowResult r = row(c.type, c.amount, c.unitPower);
    ASSERT_TRUE(r.computed()) << c.type << " " << c.amount << ": " << sheets::noteText(r).toStdString();
    EXPECT_EQ(r.feeText.toStdString(), c.fee);
    EXPECT_EQ(sheets::cellText(r, 1, BatchColumn::Exact).toStdString(), c.exact);
    EXPECT_EQ(sheets::cellText(r, 1, BatchColumn::Half).toStdString(), c.half);
    EXPECT_EQ(sheets::cellText(r, 1, BatchColumn::Amount).toStdString(), c.amountRead);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowTest,
    testing::Values(
        RowCase{"财产案件", "150000", 0, "3300", "3300", "1650", "150000"},
        RowCase{"财产案件", "1,337,500.00", 0, "16837", "16837.5", "8418.75", "1337500"},
        RowCase{"金融借款合同纠纷", "133.75", 4, "16837", "16837.5", "8418.75", "1337500"},
        RowCase{"财产案件", "10020", 0, "50", "50.5", "25.25", "10020"},
        RowCase{"离婚", "30", 4, "550-- 800", "550 至 800", "275 至 400", "300000"},
        RowCase{"姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件", "80000", 0, "400-- 800",
                "400 至 800", "200 至 400", "80000"},
        RowCase{"知识产权案件", "", 0, "500--1000", "500 至 1000", "250 至 500", ""},
        RowCase{"知识产权案件", "20000", 0, "300", "300", "150", "20000"},
        RowCase{"劳动争议案件", "", 0, "10", "10", "5", ""},
        RowCase{"财产案件执行", "20000000", 0, "87400", "87400", "", "20000000"},
        RowCase{"申请保全", "1000000", 0, "5000", "5000", "", "1000000"},
        RowCase{"申请支付令", "100000", 0, "767", "766.67", "", "100000"},
        RowCase{"破产案件", "200000000", 0, "300000", "300000", "", "200000000"},
        RowCase{"申请海事强制令", "", 0, "1000--5000", "1000 至 5000", "", ""},
        RowCase{"律师代理费", "20000000", 0, "166100-- 316500", "166100 至 316500", "", "20000000"}));

struct RefusalCase {
    const char *type;
    const char *amount;
    int unitPower;
    const char *note;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, SaysWhyAndGivesNoFee)
{
    const RefusalCase &c = GetParam();
    const sheets::RowResult r = row(c.type, c.amount, c.unitPower);
    EXPECT_FALSE(r.computed());
    EXPECT_EQ(sheets::noteText(r).toStdString(), c.note);
    for (BatchColumn column : {BatchColumn::Amount, BatchColumn::Fee, BatchColumn::Exact, BatchColumn::Uppercase})
        EXPECT_TRUE(sheets::cellText(r, 1, column).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    testing::Values(
        RefusalCase{"申请执行", "12万", 4, "未计算：“申请执行”可以指“财产案件执行”或“其他案件执行”，请填写其中之一。"},
        RefusalCase{"财产案件", "#N/A", 4, "未计算：“#N/A”是电子表格的公式错误，不是金额。"},
        RefusalCase{"财产案件", "12万", 0,
                    "未计算：“12万”在单元格中写了单位，请写成以元为单位的数，或在列标题中注明单位，如“标的额（万元）”。"},
        RefusalCase{"相邻关系纠纷", "5000", 0,
                    "未计算：“相邻关系纠纷”不是可以计算的案件类型，请填写计算器列表中的案件类型，如“财产案件”。"},
        RefusalCase{"信用卡纠纷", "", 0, "案由“信用卡纠纷”按“财产案件”计算。 未计算：没有填写金额。"},
        RefusalCase{"", "-3", 0, "未计算：“-3”是负数，诉讼标的不能为负。"}));

// How a cell is taken where the fee alone would not say it: digits beyond a
// double, a cell a fixed fee does not use, no amount for a per-case range.
struct CellCase {
    const char *type;
    const char *amount;
    const char *fee;
    const char *amountRead;  // 读得金额: the amount the fee was computed on
    const char *exact;       // 精确结果: of the amount as written
    sheets::Difference difference;
    const char *note;
};

class CellTest : public testing::TestWithParam<CellCase> {};

TEST_P(CellTest, SaysHowTheCellWasTaken)
{
    const CellCase &c = GetParam();
    const sheets::RowResult r = row(c.type, c.amount);
    ASSERT_TRUE(r.computed()) << sheets::noteText(r).toStdString();
    EXPECT_EQ(r.feeText.toStdString(), c.fee);
    EXPECT_EQ(sheets::cellText(r, 1, BatchColumn::Amount).toStdString(), c.amountRead);
    EXPECT_EQ(sheets::cellText(r, 1, BatchColumn::Exact).toStdString(), c.exact);
    EXPECT_EQ(r.difference, c.difference);
    EXPECT_EQ(sheets::noteText(r).toStdString(), c.note);
}

using sheets::Difference;
INSTANTIATE_TEST_SUITE_P(
    Cells, CellTest,
    testing::Values(
        CellCase{"财产案件", "9007199254740993", "45035996315505", "9007199254740992", "45035996315504.965",
                 Difference::Reading,
                 "9007199254740993 的有效数字多于双精度浮点数能存下的位数，费用按 9007199254740992 计算，"
                 "所以与所写金额的精确结果 45035996315504.965 元不同。"},
        // Exactly 2^53: every digit held, so the difference is the usual one.
        CellCase{"财产案件", "9007199254740992", "45035996315505", "9007199254740992", "45035996315504.96",
                 Difference::Rounding, "精确结果 45035996315504.96 元有不足一元的部分，按元取整。"},
        CellCase{"财产案件", "0.10000000000000000001", "50", "0.1", "50", Difference::None,
                 "0.10000000000000000001 的有效数字多于双精度浮点数能存下的位数，费用按 0.1 计算，"
                 "精确结果与按所写金额算的相同。"},
        CellCase{"离婚案件", "1000000000000000000000001", "5E+21-- 5E+21",
                 "1000000000000000000000000", "4999999999999999999050.005 至 4999999999999999999300.005",
                 Difference::Reading,
                 "1000000000000000000000001 的有效数字多于双精度浮点数能存下的位数，费用按 "
                 "1000000000000000000000000 计算，所以与所写金额的精确结果 4999999999999999999050.005 至 "
                 "4999999999999999999300.005 元不同。"},
        CellCase{"劳动争议案件", "abc", "10", "", "10", Difference::None,
                 "这类案件按件交纳，不看金额，没有用到“abc”。"},
        CellCase{"非财产案件", "1337500", "50--100", "", "50 至 100", Difference::None,
                 "这类案件按件交纳，不看金额，没有用到“1337500”。"},
        CellCase{"离婚案件", "", "50-- 300", "", "50 至 300", Difference::None, "没有填写金额，按每件交纳的幅度计算。"},
        CellCase{"姓名权/名称权/肖像权/名誉权/荣誉权以及其他人格权的案件", "  ", "100-- 500", "", "100 至 500",
                 Difference::None, "没有填写金额，按每件交纳的幅度计算。"},
        CellCase{"知识产权案件", "", "500--1000", "", "500 至 1000", Difference::None,
                 "没有填写金额，按每件交纳的幅度计算。"},
        // A written 0 is an amount: the window's echo, and no note.
        CellCase{"离婚案件", "0", "50-- 300", "0", "50 至 300", Difference::None, ""}));

// Whatever digits a cell holds, up to the largest a double reaches, the
// table writes the amount computed on and every exact amount in plain
// digits (the JSON schema's form), and the amount reads back as the double
// the fee was computed on.
TEST(CellTest, EveryLengthOfDigitsIsWrittenPlain)
{
    const QRegularExpression plainDigits(u"^[0-9]+(\\.[0-9]+)?( 至 [0-9]+(\\.[0-9]+)?)?$"_qs);
    for (const wording::CaseTypeEntry &entry : wording::caseTypes()) {
        if (!sheets::readsAmount(entry.type))
            continue;
        for (int digits = 1; digits <= 308; ++digits) {
            for (const QString &amount : {QString(digits, u'9'), u"1"_qs + QString(digits - 1, u'7'),
                                          u"3."_qs + QString(digits, u'3')}) {
                const sheets::RowResult r = sheets::computeRow({1, entry.text, amount}, CaseType::Property, 0);
                const std::string what = entry.text.toStdString() + ' ' + amount.toStdString();
                ASSERT_TRUE(r.computed()) << what;
                ASSERT_EQ(r.amountDecimal, amount) << what;
                const QString used = sheets::cellText(r, 1, BatchColumn::Amount);
                ASSERT_TRUE(plainDigits.match(used).hasMatch()) << what << " -> " << used.toStdString();
                const QByteArray usedDigits = used.toLatin1();
                double usedValue = 0;
                std::from_chars(usedDigits.data(), usedDigits.data() + usedDigits.size(), usedValue);
                ASSERT_EQ(usedValue, r.amount) << what;
                for (BatchColumn column : {BatchColumn::Exact, BatchColumn::Half}) {
                    const QString text = sheets::cellText(r, 1, column);
                    ASSERT_TRUE(text.isEmpty() || plainDigits.match(text).hasMatch()) << what << " -> " << text.toStdString();
                }
                // The note says so exactly where the double holds fewer digits.
                ASSERT_EQ(sheets::noteText(r).contains(u"有效数字多于双精度浮点数"_qs), used != amount) << what;
            }
        }
    }
}

TEST(RowTest, EmptyTypeTakesTheDefault)
{
    const sheets::RowResult r = row("", "300000", 0, CaseType::Divorce);
    ASSERT_TRUE(r.computed());
    EXPECT_EQ(r.type, CaseType::Divorce);
    EXPECT_EQ(r.feeText, u"550-- 800"_qs);
    EXPECT_EQ(sheets::noteText(r), QString());
}

TEST(RowTest, NotesSayWhyTheFeeDiffersFromTheExactResult)
{
    EXPECT_EQ(sheets::noteText(row("财产案件", "10020")),
              u"精确结果 50.5 元恰为半元，取双数（四舍六入五成双）。"_qs);
    EXPECT_EQ(sheets::noteText(row("金融借款合同纠纷", "133.75", 4)),
              u"案由“金融借款合同纠纷”按“财产案件”计算。 “133.75”万元即 1337500 元。 "
              u"与精确结果 16837.5 元的差别来自乘积的二进制浮点误差，不是按元取整。"_qs);
    EXPECT_EQ(sheets::noteText(row("申请公示催告", "5000")), u"这类案件按件交纳，不看金额，没有用到“5000”。"_qs);
}

// A rule for every amount: whatever a spreadsheet does to an amount's look
// (groups of three, ¥ and 元, full-width digits, a 万元 column), the row
// gives the fee the window gives the plain amount. Swept through every band
// of the property-case schedule, at whole yuan, halves and tenths.
TEST(RowTest, EveryLookOfAnAmountGivesTheWindowsFee)
{
    const auto grouped = [](const QString &digits) {
        QString out;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0)
                out += u',';
            out += digits[i];
        }
        return out;
    };
    const auto fullWidth = [](const QString &text) {
        QString out;
        for (QChar c : text)
            out += c.isDigit() ? QChar(char16_t(c.unicode() - u'0' + 0xFF10)) : c == u'.' ? QChar(0xFF0E) : c;
        return out;
    };
    // Each band of 第十三条第（一）项 from bound to bound, and one past the
    // last: about 400 amounts a band, with an odd step in tenths of a yuan so
    // that whole yuan, halves and other tenths all come up, and each bound
    // with the tenths around it.
    const long long bounds[] = {0,         10'000,    100'000,    200'000,    500'000,   1'000'000,
                                2'000'000, 5'000'000, 10'000'000, 20'000'000, 40'000'000};
    QList<long long> sweep;
    for (std::size_t b = 0; b + 1 < std::size(bounds); ++b) {
        const long long low = bounds[b] * 10, high = bounds[b + 1] * 10;
        for (long long tenths = low; tenths < high; tenths += ((high - low) / 400) | 1)
            sweep << tenths;
        for (long long near : {high - 5, high - 1, high, high + 1, high + 5})
            sweep << near;
    }
    for (long long tenths : sweep) {
        const long long yuan = tenths / 10;
        const QString whole = QString::number(yuan);
        const QString plain = tenths % 10 == 0 ? whole : whole + u'.' + QString::number(tenths % 10);
        const double amount = plain.toDouble();
        const QString expected = QString::fromStdString(fees::NumberText(fees::PropertyCaseFee(amount)));
        const QString tail = tenths % 10 == 0 ? QString() : u'.' + QString::number(tenths % 10);
        // The 万元 form: the same amount, its point four places to the left.
        const QString inTenThousands = QString::number(yuan / 10000) + u'.'
                                       + QStringLiteral("%1").arg(yuan % 10000, 4, 10, QChar(u'0'))
                                       + QString(tail).remove(u'.');
        const QList<std::pair<QString, int>> looks = {
            {plain, 0},
            {grouped(whole) + tail, 0},
            {u"¥"_qs + grouped(whole) + tail + u"元"_qs, 0},
            {fullWidth(plain), 0},
            {inTenThousands, 4},
        };
        for (const auto &[look, power] : looks) {
            const sheets::RowResult r =
                sheets::computeRow({1, u"财产案件"_qs, look}, CaseType::Property, power);
            ASSERT_TRUE(r.computed()) << look.toStdString();
            ASSERT_EQ(r.feeText, expected) << look.toStdString();
            ASSERT_EQ(r.amount, amount) << look.toStdString();
        }
    }
}

// The batch takes each fee straight from the window's fee function of its
// type; the explanation window shows the fee its own way. For every case
// type, across every band, both must be the same fee.
TEST(RowTest, EveryTypesFeeIsTheOneItsExplanationShows)
{
    QStringList amounts;
    for (long long yuan = 0; yuan <= 3'000'000; yuan += 1999)
        amounts << QString::number(yuan) << QString::number(yuan) + u".5"_qs;
    for (long long power = 100; power <= 10'000'000'000LL; power *= 10) {
        for (long long lead = 1; lead <= 9; ++lead)
            amounts << QString::number(lead * power - 1) << QString::number(lead * power)
                    << QString::number(lead * power + 1);
    }
    for (const wording::CaseTypeEntry &entry : wording::caseTypes()) {
        for (const QString &amount : amounts) {
            const sheets::RowResult r = sheets::computeRow({1, entry.text, amount}, CaseType::Property, 0);
            ASSERT_TRUE(r.computed()) << entry.text.toStdString() << ' ' << amount.toStdString();
            const fees::Explanation e = sheets::explainRow(r);
            const std::string shownText = e.shownText.empty() ? fees::RangeText(e.shownLow, e.shownHigh) : e.shownText;
            ASSERT_EQ(r.feeText.toStdString(), shownText) << entry.text.toStdString() << ' ' << amount.toStdString();
            ASSERT_EQ(r.low, e.shownLow) << entry.text.toStdString() << ' ' << amount.toStdString();
            ASSERT_EQ(r.high, e.shownHigh) << entry.text.toStdString() << ' ' << amount.toStdString();
            ASSERT_EQ(r.range, e.range) << entry.text.toStdString() << ' ' << amount.toStdString();
        }
    }
}

TEST(TableTest, TotalsAddFeesAndHalvesExactly)
{
    const QList<sheets::RowResult> rows = {row("财产案件", "1337500"), row("离婚案件", "300000"),
                                           row("财产案件", "#N/A"), row("财产案件执行", "20000000")};
    const sheets::BatchTotals totals = sheets::batchTotals(rows);
    EXPECT_EQ(totals.computed, 3);
    EXPECT_EQ(totals.refused, 1);
    EXPECT_EQ(sheets::summaryLine(totals),
              u"已计算 3 行，未计算 1 行；费用合计 104787 至 105037 元；减半合计 8693.75 至 8818.75 元。"_qs);
}

class FilesTest : public testing::Test {
protected:
    QTemporaryDir folder;
    QList<sheets::RowResult> rows = {row("金融借款合同纠纷", "133.75", 4), row("离婚", "30", 4),
                                     row("申请执行", "12万", 4), row("财产案件", "#N/A", 4),
                                     row("财产案件", "150000")};
};

TEST_F(FilesTest, CsvStartsWithAMarkAndReadsBackAsTheTable)
{
    const QString path = folder.filePath(u"批量.csv"_qs);
    QString reason;
    ASSERT_TRUE(sheets::writeBatchCsv(rows, path, &reason)) << reason.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = sheets::decodeSpreadsheetText(bytes).text;
    QList<QStringList> back;
    for (const sheets::Record &record : sheets::parseDelimited(text, u','))
        back << record.fields;
    EXPECT_EQ(back, sheets::tableTexts(rows));
    EXPECT_EQ(back.size(), rows.size() + 1);
}

TEST_F(FilesTest, CancelledOrFailedWritesLeaveNoFile)
{
    const QString path = folder.filePath(u"批量.xlsx"_qs);
    QString reason;
    EXPECT_FALSE(sheets::writeBatchWorkbook(rows, sheets::batchTotals(rows), path, &reason,
                                            [](qsizetype) { return false; }));
    EXPECT_FALSE(sheets::writeBatchCsv(rows, folder.filePath(u"批量.csv"_qs), &reason, [](qsizetype) { return false; }));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(sheets::writeBatchWorkbook(rows, sheets::batchTotals(rows), folder.filePath(u"没有/批量.xlsx"_qs),
                                            &reason));
    EXPECT_TRUE(reason.startsWith(u"所在的文件夹不存在"_qs)) << reason.toStdString();
}

// The workbook as openpyxl reads it (check_workbook.py): the rows above, and
// three payment orders whose exact thirds add up to whole yuan.
TEST_F(FilesTest, WorkbookReadsBackInOpenpyxl)
{
    const QList<sheets::RowResult> shares = {row("申请支付令", "100000"), row("申请支付令", "100000"),
                                             row("申请支付令", "100000")};
    for (const auto &[fixture, batch] : {std::pair{u"mixed"_qs, rows}, std::pair{u"shares"_qs, shares}}) {
        const QString path = folder.filePath(fixture + u".xlsx"_qs);
        QString reason;
        ASSERT_TRUE(sheets::writeBatchWorkbook(batch, sheets::batchTotals(batch), path, &reason))
            << reason.toStdString();
        QProcess python;
        python.start(QStringLiteral(QUORVEL_PYTHON), {QStringLiteral(QUORVEL_WORKBOOK_CHECK), path, fixture});
        ASSERT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << fixture.toStdString() << ' ' << python.readAllStandardOutput().toStdString()
                                        << python.readAllStandardError().toStdString();
    }
}

}  // namespace
