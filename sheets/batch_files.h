#pragma once

#include "sheets/batch_row.h"
#include "sheets/batch_table.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace sheets {

// Told how many rows are written so far; returns false to stop, in which
// case nothing is written.
using Progress = std::function<bool(qsizetype done)>;

// The batch as delimited text, a line at a time, in UTF-8: the titles, and
// a row whose 序号 is `index`. CSV files and the clipboard end lines in
// CRLF, standard output in LF.
QByteArray batchTitlesLine(QChar separator, QStringView lineEnd);
QByteArray batchRowLine(const RowResult &row, int index, QChar separator, QStringView lineEnd);

// The batch as CSV in UTF-8 with a byte-order mark, so that Excel and WPS
// open it in Chinese. Written all or nothing.
bool writeBatchCsv(const QList<RowResult> &rows, const QString &path, QString *reason,
                   const Progress &progress = {});

// The CSV's bytes.
QByteArray batchCsvBytes(const QList<RowResult> &rows);

}  // namespace sheets
