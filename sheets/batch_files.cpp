/*
 * Turns computed batch rows into delimited UTF-8 text, a line at a time or as one whole CSV, and
 * saves the CSV through writeAtomically(). Titles and cells both follow wording::batchColumns(),
 * and the cells come from cellText(), so a line written alone has the same columns as one in the
 * full table.
 */
#include "sheets/batch_files.h"

#include "sheets/atomic_file.h"
#include "sheets/batch_table.h"
#include "sheets/delimited_text.h"
#include "sheets/table_formats.h"
#include "wording/batch_text.h"

#include <QIODevice>

namespace sheets {

using wording::BatchColumn;

QByteArray batchTitlesLine(QChar separator, QStringView lineEnd)
{
    QStringList titles;
    for (BatchColumn column : wording::batchColumns())
        titles << wording::batchColumnTitle(column);
    QString line;
    appendDelimitedLine(line, titles, separator, lineEnd);
    return line.toUtf8();
}

QByteArray batchRowLine(const RowResult &row, int index, QChar separator, QStringView lineEnd)
{
    const auto &columns = wording::batchColumns();
    QStringList cells;
    cells.reserve(columns.size());
    for (BatchColumn column : columns)
        cells << cellText(row, index, column);
    QString line;
    appendDelimitedLine(line, cells, separator, lineEnd);
    return line.toUtf8();
}

QByteArray batchCsvBytes(const QList<RowResult> &rows)
{
    return QByteArray(kUtf8ByteOrderMark) + delimitedText(tableTexts(rows), u',').toUtf8();
}

bool writeBatchCsv(const QList<RowResult> &rows, const QString &path, QString *reason, const Progress &progress)
{
    bool cancelled = false;
    const bool written = writeAtomically(
        path,
        [&](QIODevice &file) {
            // Progress is asked once, before any bytes are built; a false makes the callback fail,
            // so the file is given up.
            if (progress && !progress(0)) {
                cancelled = true;
                return false;
            }
            const QByteArray bytes = batchCsvBytes(rows);
            return file.write(bytes) == bytes.size();
        },
        reason);
    // A cancel is no failure to explain: the caller gets false with an empty reason, which tells
    // it apart from a failed write.
    if (cancelled && reason)
        reason->clear();
    return written;
}

}  // namespace sheets
