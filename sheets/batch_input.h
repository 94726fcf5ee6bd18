#pragma once

#include "sheets/delimited_text.h"

#include <QList>
#include <QString>

#include <optional>

namespace sheets {

// Why a line is refused whole, before any of its cells is read.
enum class LineRefusal : quint8 {
    None,
    Cells,         // more or fewer cells than the table's columns, split on commas or semicolons
    TabCells,      // the same, split on tabs
    SplitAmount,   // a comma between digit groups, in a table of commas without a header
};

// One case as a spreadsheet gives it: the line it stands on, and the two
// cells as they were (an empty type takes the batch's default). A line
// refused whole has its text in `amount`, as the user wrote it, and its
// number of cells against the table's columns.
struct BatchRow {
    int line = 0;
    QString type;
    QString amount;
    LineRefusal refusal = LineRefusal::None;
    int cells = 0;
    int columns = 0;
};

// Which columns hold what, as found from a header row or from the cells.
struct BatchLayout {
    bool header = false;
    int typeColumn = -1;  // -1: no type column; every row takes the default
    int amountColumn = 0;
    QString amountTitle;  // the header's title of the amount column, as it stands
    int unitPower = 0;    // 4 where the amount column's title names 万元
    int columns = 0;      // the table's columns: a line with more or fewer is refused whole
};

struct BatchInput {
    BatchLayout layout;
    QList<BatchRow> rows;
};

// The cases of a table of cells: one column of amounts, or two (type and
// amount, in either order), with or without a header row. A header is
// recognised by its titles (案件类型, 案由, 类型; 标的额, 金额, 诉讼标的,
// 争议金额 …); a title that names its unit ("标的额（万元）") gives the
// power of ten of the amounts below it. Records with no text are skipped.
// The table has as many columns as the header, or else as most of its lines
// (trailing empty cells aside); a line with more or fewer cells, and a line
// whose comma may group an amount's digits in a table without a header, is
// refused whole, never read from its first cells. `separator` is the one
// the records were split on.
BatchInput readBatch(const QList<Record> &records, QChar separator);

// The separator of a table's text, chosen from the whole text: a tab
// anywhere; else a comma or semicolon where the lines split on it agree (a
// header of two or more titles, or lines of the same number of cells);
// else none, and each line is one cell. A line that is one amount with
// digit groups ("2,000,000", "1,337,500.00") splits on nothing: such lines
// are a column of amounts.
QChar chooseSeparator(QStringView text);

// The cases of pasted text: the separator chosen, the records read whole.
BatchInput readBatchText(QStringView text);

// The cases of a CSV or TSV file's bytes; empty, with the reason in
// `reason` (a sentence naming the line and byte), where the bytes
// are text in none of the encodings spreadsheets save in.
std::optional<BatchInput> readBatchBytes(const QByteArray &bytes, QString *reason);

// The rows of `text`, a later part of a table laid out as `layout` says:
// what readBatch() gives below the header, for a text read a part at a time
// (quorvel-fees reads a long table as it comes). Its lines count on from
// `linesBefore`.
QList<BatchRow> batchRows(QStringView text, int linesBefore, const BatchLayout &layout, QChar separator);

// A header title that names an amount, and its unit's power of ten; -1 when
// `title` names no amount.
int amountTitleUnit(QStringView title);
bool isTypeTitle(QStringView title);

}  // namespace sheets
