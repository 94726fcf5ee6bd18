// quorvel-fees --explain against the explanation window's own text for the
// same case, one case of each kind: a single fee, a range, the agency limits,
// a fixed fee and a share of the property-case fee. The 制作时间 line names
// the minute each was made, so it is left out of the comparison.

#include "explain/explanation_window.h"
#include "sheets/batch_row.h"
#include "wording/case_types.h"
#include "wording/explanation_text.h"
#include "wording/sheet_lines.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QStringList withoutTimeLine(const QString &text)
{
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines.removeIf([](const QString &line) { return line.startsWith(QStringLiteral("制作时间：")); });
    return lines;
}

struct Case {
    QString type;
    QString amount;
};

QList<explain::ExplanationBlock> blocksOf(const sheets::RowResult &row)
{
    // As the batch window formats a row for the explanation window.
    return sheets::explainedRow(row).blocks;
}

class ExplainText : public testing::TestWithParam<Case> {};

TEST_P(ExplainText, IsTheWindowsText)
{
    const Case &given = GetParam();
    QStringList arguments{QStringLiteral("--explain"), given.type};
    if (!given.amount.isEmpty())
        arguments << given.amount;
    QProcess program;
    program.start(QStringLiteral(QUORVEL_FEES_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());

    const sheets::RowResult row = sheets::computeRow({1, given.type, given.amount}, wording::CaseType::Property, 0);
    ASSERT_TRUE(row.computed());
    const QList<explain::ExplanationBlock> blocks = blocksOf(row);
    QWidget calculator;
    explain::ExplanationWindow window(&calculator);
    window.setBlocks(blocks, row.amountDecimal);
    const QStringList windowLines = withoutTimeLine(window.plainText());
    const QStringList printedLines = withoutTimeLine(printed);
    EXPECT_EQ(printedLines, windowLines) << printed.toStdString() << "\n----\n" << window.plainText().toStdString();

    // The explanation's own lines stand between the heading lines and the
    // closing lines, as plainText gives them.
    QStringList plain = explain::plainText(blocks).split(u'\n');
    plain.removeFirst();  // the case type, written in the 案件类型 line
    ASSERT_GE(printedLines.size(), plain.size() + 4);
    EXPECT_EQ(printedLines.mid(2, plain.size()), plain);
}

INSTANTIATE_TEST_SUITE_P(EachKind, ExplainText,
                         testing::Values(Case{QStringLiteral("财产案件"), QStringLiteral("1337500")},
                                         Case{QStringLiteral("离婚案件"), QStringLiteral("300000")},
                                         Case{QStringLiteral("律师代理费"), QStringLiteral("300000")},
                                         Case{QStringLiteral("非财产案件"), {}},
                                         Case{QStringLiteral("申请支付令"), QStringLiteral("1337500")}));

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
