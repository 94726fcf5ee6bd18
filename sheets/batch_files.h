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

// A sheet holds 1 048 576 rows; the titles and the totals take two of them.
inline constexpr qsizetype kMaxWorkbookCases = 1048576 - 2;

// One cell as the workbook takes it: a number, or text in UTF-8, and the
// width it needs.
struct Cell {
    std::optional<double> number;
    QByteArray text;
    double width = 0;
};

// The batch's workbook, written row by row in libxlsxwriter's constant-memory
// mode, so that a million rows need no more memory than ten. Every call of
// the library is checked; after the first failure every call returns false
// and failure() says why in Chinese. A row past the sheet's limit is refused
// before it is written.
class BatchWorkbook {
public:
    BatchWorkbook();
    ~BatchWorkbook();
    BatchWorkbook(const BatchWorkbook &) = delete;
    BatchWorkbook &operator=(const BatchWorkbook &) = delete;

    bool open(const QString &name);
    bool addRow(const RowResult &row);
    // Whole rows of cells, row after row.
    bool addCells(const QList<Cell> &cells);
    // The rows' exact sums, added up once by the caller, for the totals row.
    void setTotals(const BatchTotals &totals);
    // The totals row and the column widths; the workbook closed and checked.
    bool close();
    QString failure() const;

private:
    struct Sheet;
    bool fail(int error);
    bool checked(int result);
    bool tooLong();
    std::unique_ptr<Sheet> d;
};

// The batch's workbook made by `fill`, written all or nothing at `path`.
// When `fill` returns false, nothing is written; `reason` says why where
// the workbook failed, and is left empty where `fill` stopped for a reason
// of its own.
bool writeBatchWorkbook(const QString &path, const std::function<bool(BatchWorkbook &)> &fill, QString *reason);

// The batch as a workbook: one sheet named 批量计算, the header row bold and
// frozen, numbers stored as numbers in the formats of the table of columns,
// 大写 as text, and a totals row from `totals` (the rows' exact sums): SUM
// formulas with their values under the columns of numbers, the sums
// themselves under those that hold ranges as text. Written all or nothing.
bool writeBatchWorkbook(const QList<RowResult> &rows, const BatchTotals &totals, const QString &path,
                        QString *reason, const Progress &progress = {});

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
