#pragma once

#include "sheets/batch_row.h"
#include "sheets/batch_table.h"

#include <QDateTime>
#include <QList>

#include <functional>
#include <memory>

class QTextDocument;

namespace batch {

// The batch as one document for printing and PDF, on A4 landscape: the title
// 批量计算结果, when it was made, the table with its header row repeated on
// every page and its totals, and the closing line and maker line of every
// sheet. The totals row gives `totals`, the rows' exact sums as the window's
// line under the table has them. `rowDone`, when given, is told each row put
// in the table and may stop the building, which then gives no document.
std::unique_ptr<QTextDocument> buildBatchSheet(const QList<sheets::RowResult> &rows, const sheets::BatchTotals &totals,
                                               const QDateTime &made,
                                               const std::function<bool(qsizetype row)> &rowDone = {});

}  // namespace batch
