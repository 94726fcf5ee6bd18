#pragma once

#include "sheets/batch_row.h"

#include <QList>
#include <QString>

#include <functional>

namespace sheets {

// Told how many rows are written so far; returns false to stop, in which
// case nothing is written.
using Progress = std::function<bool(qsizetype done)>;

// The batch as a workbook: one sheet named 批量计算, the header row bold and
// frozen, numbers stored as numbers (#,##0 for whole yuan, #,##0.00 where
// decimals may stand), 大写 as text, and a totals row of SUM formulas with
// their values. Written all or nothing.
bool writeBatchWorkbook(const QList<RowResult> &rows, const QString &path, QString *reason,
                        const Progress &progress = {});

// The batch as CSV in UTF-8 with a byte-order mark, so that Excel and WPS
// open it in Chinese. Written all or nothing.
bool writeBatchCsv(const QList<RowResult> &rows, const QString &path, QString *reason,
                   const Progress &progress = {});

// The CSV's bytes.
QByteArray batchCsvBytes(const QList<RowResult> &rows);

}  // namespace sheets
