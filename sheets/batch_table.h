#pragma once

#include "fees/exact_amount.h"
#include "sheets/batch_row.h"
#include "wording/batch_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace sheets {

// One cell of the batch table: its text as the table shows it and as text
// formats carry it, and its number where the workbook and the HTML copy
// should hold a number. `index` is the row's 序号, from 1.
QString cellText(const RowResult &row, int index, wording::BatchColumn column);
std::optional<double> cellNumber(const RowResult &row, int index, wording::BatchColumn column);

// The 说明 of a row: why it was refused, or its notes.
QString noteText(const RowResult &row);
// The notes of a computed row on how its amount cell was taken (not used,
// missing, or holding more digits than were computed with), which a fee
// given alone would leave unsaid; empty where there are none.
QString inputNoteText(const RowResult &row);

// An exact amount as the table writes it ("16837.5"; shares that do not end
// in decimals rounded to the fen).
QString exactText(const fees::ExactAmount &amount);
// The same text in UTF-8, for a writer that never needs Qt's strings.
std::string exactUtf8(const fees::ExactAmount &amount);
QString exactRangeText(const fees::ExactRange &range);

// What the line under the table adds up, exactly.
struct BatchTotals {
    int computed = 0;
    int refused = 0;
    fees::ExactRange fees;   // the sum of the fees shown, low and high ends
    fees::ExactRange halves; // the sum of the halves, low and high ends
    fees::ExactRange exact;  // the sum of the exact results, low and high ends
};
BatchTotals batchTotals(const QList<RowResult> &rows);
// Adds one row to the totals, or with `sign` -1 takes it away again (the
// result an edit replaces).
void addToTotals(BatchTotals &totals, const RowResult &row, int sign = 1);
QString summaryLine(const BatchTotals &totals);
// The totals row of a summed column, from the same exact sums: its sum, as
// text ("104787 至 105037" where the column's cells are ranges) and as the
// number nearest the exact sum where it is one amount; empty and none for
// the other columns.
QString totalText(const BatchTotals &totals, wording::BatchColumn column);
std::optional<double> totalNumber(const BatchTotals &totals, wording::BatchColumn column);

// The whole table as rows of cell texts, the titles first.
QList<QStringList> tableTexts(const QList<RowResult> &rows);

}  // namespace sheets
