#pragma once

#include <QList>
#include <QString>

namespace wording {

// The columns of a batch of cases, in the order the table, the workbook, the
// CSV and the command line give them.
enum class BatchColumn {
    Index,      // 序号
    CaseType,   // 案件类型
    Input,      // 输入
    Amount,     // 读得金额
    Fee,        // 费用
    FeeLow,     // 费用下限
    FeeHigh,    // 费用上限
    Exact,      // 精确结果
    Half,       // 减半
    Uppercase,  // 大写
    Note,       // 说明
};

// What a column's cells hold where a row fills them.
enum class CellKind {
    Text,
    Number,        // a number in every row that has one
    NumberOrText,  // a number, or text for a range ("550-- 800", "550 至 800")
};

// Everything the table, the workbook, the CSV, the printout and the
// command line need to know of a column, in one row each.
struct BatchColumnInfo {
    BatchColumn column;
    QString title;
    CellKind kind = CellKind::Text;
    // The totals row adds it up (exactly, to the fen).
    bool summed = false;
    // The workbook's format of its numbers; none for text and plain numbers.
    const char *numberFormat = nullptr;
    // The window lets the user type into it; the row is computed again.
    bool editable = false;
    // The totals row's label 合计 stands in it.
    bool totalsLabel = false;
    // Its text runs long and may run over the sheet's width.
    bool longText = false;
};

// The columns in the order the table, the workbook, the CSV and the command
// line give them.
const QList<BatchColumnInfo> &batchColumnTable();
const QList<BatchColumn> &batchColumns();
const BatchColumnInfo &batchColumnInfo(BatchColumn column);
qsizetype batchColumnIndex(BatchColumn column);
QString batchColumnTitle(BatchColumn column);
// The column the totals row's label stands in.
BatchColumn totalsLabelColumn();

// A cell as every sentence here quotes it: at most 40 characters, then
// "…", with control characters, NULs and invisible format characters
// written as \x00 or \u200E, never raw, so that a message never carries a
// huge or unprintable cell.
QString shownCell(QStringView cell);
// A byte that is no character, as messages write it: \xFF.
QString shownByte(unsigned char byte);

// Each reason a row is refused and each note beside a fee, one whole
// sentence apiece, filled in by the batch code.
QString unknownTypeText(const QString &cell);
QString ambiguousTypeText(const QString &cell, const QStringList &entries);
QString causeTypeText(const QString &cell, const QString &entry);
QString aliasTypeText(const QString &cell, const QString &entry);
QString emptyAmountText();
QString formulaErrorText(const QString &cell);
QString placeholderText(const QString &cell);
QString negativeAmountText(const QString &cell);
QString unitWordText(const QString &cell);
QString approximateText(const QString &cell);
QString badGroupingText(const QString &cell);
QString scientificText(const QString &cell);
QString notANumberText(const QString &cell);
QString tooLargeText(const QString &cell);
QString amountIgnoredText(const QString &cell);
QString amountMissingText();
QString amountRoundedText(const QString &written, const QString &used);
QString readingText(const QString &written, const QString &used, const QString &exact);
// A line refused whole: its cells, split on commas or semicolons or on
// tabs, are more or fewer than the table's columns; or, in a table of
// commas without a header, a comma may group an amount's digits.
QString lineCellsText(const QString &line, int cells, int columns);
QString lineTabCellsText(const QString &line, int cells, int columns);
QString splitAmountText(const QString &line);
// Why a file's bytes give no text, as a sentence that follows "无法读取文件“…”：":
// the encoding that reads furthest, and the line, byte and value where it stops.
QString undecodableReason(const QString &encoding, qsizetype line, qsizetype byte, const QString &value);
// The batch window's message box about such a file.
QString undecodableFileText(const QString &path, const QString &reason);
QString unitAppliedText(const QString &cell, const QString &amount);
QString roundingText(const QString &exact);
QString halfToEvenText(const QString &exact);
QString doubleProductText(const QString &exact);
QString shareText(const QString &exact);
QString beyondDoubleText(const QString &exact);
// Sentences of a note are joined with this.
QString noteSeparator();

// The line above the table where a column's title names its unit.
QString unitLineText(const QString &title, int power);
// The line under the table.
QString summaryText(int computed, int refused, const QString &feeSum, const QString &halfSum);
// The line under the table while the totals of many rows are added up.
QString summaryPendingText(qsizetype rows);
// A sum of fees that are ranges: "2300 至 2900".
QString sumRangeText(const QString &low, const QString &high);

// The printed table's title, the workbook's sheet name, the totals row's
// label, and the line before the table.
QString batchTitle();
QString batchSheetName();
QString totalsLabel();
QString batchMadeText(const QString &dateTime);

// A line of the command line's standard error: where, and why.
QString refusedLineText(int line, const QString &reason);

}  // namespace wording
