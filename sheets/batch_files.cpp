#include "sheets/batch_files.h"

#include "sheets/atomic_file.h"
#include "sheets/batch_table.h"
#include "sheets/delimited_text.h"
#include "sheets/table_formats.h"
#include "wording/batch_text.h"

#include <QFile>
#include <QHash>
#include <QIODevice>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>

namespace sheets {
namespace {

using wording::BatchColumn;

// Rows made ready at a time, and between two reports of progress.
constexpr qsizetype kRowsPrepared = 2000;

// The number format of a column that holds numbers.
const char *numberFormat(BatchColumn column)
{
    switch (column) {
    case BatchColumn::Fee:
    case BatchColumn::FeeLow:
    case BatchColumn::FeeHigh: return "#,##0";
    case BatchColumn::Amount:
    case BatchColumn::Exact:
    case BatchColumn::Half: return "#,##0.00";
    default: return nullptr;
    }
}

bool summed(BatchColumn column)
{
    return column == BatchColumn::Fee || column == BatchColumn::FeeLow || column == BatchColumn::FeeHigh
           || column == BatchColumn::Exact || column == BatchColumn::Half;
}

// Width in characters as a spreadsheet measures them: an ideograph is two.
double displayWidth(const QString &text)
{
    double width = 0;
    for (QChar c : text)
        width += c.unicode() >= 0x2E80 ? 2.1 : 1.1;
    return width;
}

// Width of a number as its format shows it: digits, group commas, and two
// decimals for "#,##0.00".
double numberWidth(double value, bool decimals)
{
    int digits = 1;
    for (double v = std::fabs(value); v >= 10 && digits < 400; v /= 10)
        ++digits;
    return 1.1 * (digits + (digits - 1) / 3 + (decimals ? 3 : 0) + (value < 0 ? 1 : 0));
}

// One cell as the workbook takes it: a number, or text in UTF-8, and the
// width it needs.
struct Cell {
    std::optional<double> number;
    QByteArray text;
    double width = 0;
};

// The cells of the rows from `first` on, kRowsPrepared of them at most, row by row.
QList<Cell> preparedCells(const QList<RowResult> &rows, qsizetype first)
{
    const QList<BatchColumn> &columns = wording::batchColumns();
    const qsizetype end = std::min(rows.size(), first + kRowsPrepared);
    QList<Cell> cells;
    cells.reserve((end - first) * columns.size());
    for (qsizetype r = first; r < end; ++r) {
        for (BatchColumn column : columns) {
            Cell cell;
            cell.number = cellNumber(rows[r], int(r + 1), column);
            if (cell.number) {
                const char *pattern = numberFormat(column);
                cell.width = numberWidth(*cell.number, pattern && std::strchr(pattern, '.'));
            } else {
                const QString text = cellText(rows[r], int(r + 1), column);
                cell.text = text.toUtf8();
                // A long note wraps the sheet's width; it may run over.
                if (column != BatchColumn::Note)
                    cell.width = displayWidth(text);
            }
            cells.append(std::move(cell));
        }
    }
    return cells;
}

bool writeWorkbook(const QList<RowResult> &rows, const QString &name, const Progress &progress)
{
    lxw_workbook_options options = {};
    // Rows go to disk as they are written: 100 000 rows need no more memory than ten.
    options.constant_memory = LXW_TRUE;
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(name).constData(), &options);
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, wording::batchSheetName().toUtf8().constData());
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    const QList<BatchColumn> &columns = wording::batchColumns();
    // One format object for each number format, plain and bold: libxlsxwriter
    // looks up a format that duplicates another one anew for every cell.
    QHash<QByteArray, lxw_format *> plainFormats, boldFormats;
    const auto formatFor = [book, bold](QHash<QByteArray, lxw_format *> &known, const char *pattern, bool isBold) {
        if (!pattern)
            return isBold ? bold : nullptr;
        lxw_format *&format = known[QByteArray(pattern)];
        if (!format) {
            format = workbook_add_format(book);
            format_set_num_format(format, pattern);
            if (isBold)
                format_set_bold(format);
        }
        return format;
    };
    QList<lxw_format *> formats;
    QList<lxw_format *> totalFormats;
    QList<double> widths;
    for (BatchColumn column : columns) {
        formats << formatFor(plainFormats, numberFormat(column), false);
        totalFormats << formatFor(boldFormats, numberFormat(column), true);
        widths << displayWidth(wording::batchColumnTitle(column));
    }
    worksheet_freeze_panes(sheet, 1, 0);

    for (qsizetype c = 0; c < columns.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), wording::batchColumnTitle(columns[c]).toUtf8().constData(), bold);
    QList<double> sums(columns.size(), 0.0);
    // The cells of the next rows are made ready beside the writer, which
    // meanwhile hands the current ones to libxlsxwriter and its compressor.
    std::future<QList<Cell>> next = std::async(std::launch::async, preparedCells, std::cref(rows), 0);
    for (qsizetype first = 0; first < rows.size(); first += kRowsPrepared) {
        if (progress && !progress(first)) {
            next.wait();
            workbook_close(book);
            return false;
        }
        const QList<Cell> cells = next.get();
        if (first + kRowsPrepared < rows.size())
            next = std::async(std::launch::async, preparedCells, std::cref(rows), first + kRowsPrepared);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const Cell &cell = cells[i];
            const lxw_row_t row = lxw_row_t(first + i / columns.size() + 1);
            const qsizetype c = i % columns.size();
            if (cell.number) {
                worksheet_write_number(sheet, row, lxw_col_t(c), *cell.number, formats[c]);
                sums[c] += *cell.number;
            } else if (!cell.text.isEmpty()) {
                worksheet_write_string(sheet, row, lxw_col_t(c), cell.text.constData(), nullptr);
            }
            widths[c] = std::max(widths[c], cell.width);
        }
    }
    // Widths go into the sheet's head when the workbook closes, so in
    // constant-memory mode they can still follow the rows.
    for (qsizetype c = 0; c < columns.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::min(std::max(widths[c], 6.0), 60.0), nullptr);
    // The totals row: formulas, with the values a reader shows before it recalculates.
    const lxw_row_t totalRow = lxw_row_t(rows.size() + 1);
    worksheet_write_string(sheet, totalRow, 1, wording::totalsLabel().toUtf8().constData(), totalFormats[1]);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (!summed(columns[c]))
            continue;
        char first[16], last[16];
        lxw_rowcol_to_cell(first, 1, lxw_col_t(c));
        lxw_rowcol_to_cell(last, lxw_row_t(std::max<qsizetype>(rows.size(), 1)), lxw_col_t(c));
        const QByteArray formula = QStringLiteral("=SUM(%1:%2)").arg(QLatin1String(first), QLatin1String(last)).toLatin1();
        worksheet_write_formula_num(sheet, totalRow, lxw_col_t(c), formula.constData(), totalFormats[c], sums[c]);
    }
    return workbook_close(book) == LXW_NO_ERROR;
}

}  // namespace

bool writeBatchWorkbook(const QList<RowResult> &rows, const QString &path, QString *reason, const Progress &progress)
{
    bool cancelled = false;
    const bool written = writeAtomicallyByName(
        path,
        [&](const QString &name) {
            const Progress watch = [&](qsizetype done) {
                cancelled = progress && !progress(done);
                return !cancelled;
            };
            return writeWorkbook(rows, name, progress ? watch : Progress());
        },
        reason);
    if (cancelled && reason)
        reason->clear();
    return written;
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
            if (progress && !progress(0)) {
                cancelled = true;
                return false;
            }
            const QByteArray bytes = batchCsvBytes(rows);
            return file.write(bytes) == bytes.size();
        },
        reason);
    if (cancelled && reason)
        reason->clear();
    return written;
}

}  // namespace sheets
