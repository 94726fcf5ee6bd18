#include "sheets/batch_workbook.h"

#include "sheets/atomic_file.h"
#include "sheets/batch_table.h"
#include "sheets/delimited_text.h"
#include "sheets/table_formats.h"
#include "wording/batch_text.h"
#include "wording/file_text.h"

#include <QFile>
#include <QHash>
#include <QIODevice>

#include <stdio.h>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <functional>
#include <future>
#include <utility>

namespace sheets {
namespace {

using wording::BatchColumn;

// Rows made ready at a time, and between two reports of progress.
constexpr qsizetype kRowsPrepared = 2000;

const char *numberFormat(BatchColumn column) { return wording::batchColumnInfo(column).numberFormat; }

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


// The cells of one row, the `index`th, added to `cells`.
void appendCells(QList<Cell> &cells, const RowResult &row, int index)
{
    for (BatchColumn column : wording::batchColumns()) {
        Cell cell;
        cell.number = cellNumber(row, index, column);
        if (cell.number) {
            const char *pattern = numberFormat(column);
            cell.width = numberWidth(*cell.number, pattern && std::strchr(pattern, '.'));
        } else {
            const QString text = cellText(row, index, column);
            cell.text = text.toUtf8();
            // A long note wraps the sheet's width; it may run over.
            if (!wording::batchColumnInfo(column).longText)
                cell.width = displayWidth(text);
        }
        cells.append(std::move(cell));
    }
}

QList<Cell> rowCells(const RowResult &row, int index)
{
    QList<Cell> cells;
    appendCells(cells, row, index);
    return cells;
}

// The cells of the rows from `first` on, kRowsPrepared of them at most, row by row.
QList<Cell> preparedCells(const QList<RowResult> &rows, qsizetype first)
{
    const qsizetype end = std::min(rows.size(), first + kRowsPrepared);
    QList<Cell> cells;
    cells.reserve((end - first) * wording::batchColumns().size());
    for (qsizetype r = first; r < end; ++r)
        appendCells(cells, rows[r], int(r + 1));
    return cells;
}

// libxlsxwriter says its failures in English on the C library's standard
// error, with no switch to turn that off at run time; its return codes carry
// the same facts, which the caller says in Chinese. So while it works, the
// C library's `stderr` is a stream that drops what it is given. Only that
// stream changes: the descriptor 2 and whatever else writes to it stay as
// they are, and the stream is never closed, so that a message another
// thread writes meanwhile merely goes unseen.
class QuietLibraryMessages {
public:
    QuietLibraryMessages() : saved_(stderr)
    {
        if (FILE *sink = discard())
            stderr = sink;
    }
    ~QuietLibraryMessages() { stderr = saved_; }
    QuietLibraryMessages(const QuietLibraryMessages &) = delete;
    QuietLibraryMessages &operator=(const QuietLibraryMessages &) = delete;

private:
    static FILE *discard()
    {
        static FILE *const sink = [] {
            cookie_io_functions_t drop = {};
            drop.write = [](void *, const char *, size_t size) -> ssize_t { return ssize_t(size); };
            return fopencookie(nullptr, "w", drop);
        }();
        return sink;
    }
    FILE *saved_;
};

}  // namespace

struct BatchWorkbook::Sheet {
    lxw_workbook *book = nullptr;
    lxw_worksheet *sheet = nullptr;
    QList<BatchColumn> columns;
    QList<lxw_format *> formats;
    QList<lxw_format *> totalFormats;
    QList<double> widths;
    BatchTotals totals;
    qsizetype rows = 0;  // cases written
    bool failed = false;
    QString reason;
};

BatchWorkbook::BatchWorkbook() = default;

BatchWorkbook::~BatchWorkbook()
{
    if (d && d->book) {
        const QuietLibraryMessages quiet;
        workbook_close(d->book);
    }
}

bool BatchWorkbook::open(const QString &name)
{
    d = std::make_unique<Sheet>();
    const QuietLibraryMessages quiet;
    lxw_workbook_options options = {};
    // Rows go to disk as they are written: a million rows need no more memory than ten.
    options.constant_memory = LXW_TRUE;
    d->book = workbook_new_opt(QFile::encodeName(name).constData(), &options);
    if (d->book)
        d->sheet = workbook_add_worksheet(d->book, wording::batchSheetName().toUtf8().constData());
    if (!d->sheet)
        return fail(errno);
    lxw_format *bold = workbook_add_format(d->book);
    format_set_bold(bold);
    d->columns = wording::batchColumns();
    // One format object for each number format, plain and bold: libxlsxwriter
    // looks up a format that duplicates another one anew for every cell.
    QHash<QByteArray, lxw_format *> plainFormats, boldFormats;
    lxw_workbook *book = d->book;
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
    for (BatchColumn column : d->columns) {
        d->formats << formatFor(plainFormats, numberFormat(column), false);
        d->totalFormats << formatFor(boldFormats, numberFormat(column), true);
        d->widths << displayWidth(wording::batchColumnTitle(column));
    }
    worksheet_freeze_panes(d->sheet, 1, 0);
    for (qsizetype c = 0; c < d->columns.size(); ++c) {
        if (!checked(worksheet_write_string(d->sheet, 0, lxw_col_t(c),
                                            wording::batchColumnTitle(d->columns[c]).toUtf8().constData(), bold)))
            return false;
    }
    return true;
}

bool BatchWorkbook::fail(int error)
{
    if (!d->failed) {
        d->failed = true;
        d->reason = writeFailureReason(error);
    }
    return false;
}

bool BatchWorkbook::checked(int result)
{
    if (result == LXW_NO_ERROR)
        return true;
    // A cell past the sheet's edge, or a file the library could not make or write.
    return fail(result == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE ? 0 : errno);
}

bool BatchWorkbook::tooLong()
{
    d->failed = true;
    d->reason = wording::fileFailureText(wording::FileFailure::TooManyRows);
    return false;
}

bool BatchWorkbook::addCells(const QList<Cell> &cells)
{
    if (d->failed)
        return false;
    const qsizetype width = d->columns.size();
    const qsizetype rowsAdded = cells.size() / width;
    if (d->rows + rowsAdded > kMaxWorkbookCases)
        return tooLong();
    const QuietLibraryMessages quiet;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells[i];
        const lxw_row_t row = lxw_row_t(d->rows + i / width + 1);
        const qsizetype c = i % width;
        if (cell.number) {
            if (!checked(worksheet_write_number(d->sheet, row, lxw_col_t(c), *cell.number, d->formats[c])))
                return false;
        } else if (!cell.text.isEmpty()) {
            if (!checked(worksheet_write_string(d->sheet, row, lxw_col_t(c), cell.text.constData(), nullptr)))
                return false;
        }
        d->widths[c] = std::max(d->widths[c], cell.width);
    }
    d->rows += rowsAdded;
    return true;
}

bool BatchWorkbook::addRow(const RowResult &row)
{
    if (d->failed)
        return false;
    if (d->rows >= kMaxWorkbookCases)
        return tooLong();
    return addCells(rowCells(row, int(d->rows + 1)));
}

bool BatchWorkbook::close()
{
    if (d->failed)
        return false;
    const QuietLibraryMessages quiet;
    // Widths go into the sheet's head when the workbook closes, so in
    // constant-memory mode they can still follow the rows.
    for (qsizetype c = 0; c < d->columns.size(); ++c) {
        if (!checked(worksheet_set_column(d->sheet, lxw_col_t(c), lxw_col_t(c),
                                          std::min(std::max(d->widths[c], 6.0), 60.0), nullptr)))
            return false;
    }
    // The totals row, from the exact sums: a SUM formula, with the value a
    // reader shows before it recalculates, under a column of numbers only;
    // the sum itself under a column that holds text for ranges, which SUM
    // would leave out.
    const lxw_row_t totalRow = lxw_row_t(d->rows + 1);
    const qsizetype labelColumn = wording::batchColumnIndex(wording::totalsLabelColumn());
    if (!checked(worksheet_write_string(d->sheet, totalRow, lxw_col_t(labelColumn),
                                        wording::totalsLabel().toUtf8().constData(), d->totalFormats[labelColumn])))
        return false;
    for (qsizetype c = 0; c < d->columns.size(); ++c) {
        const wording::BatchColumnInfo &info = wording::batchColumnInfo(d->columns[c]);
        if (!info.summed)
            continue;
        const std::optional<double> number = totalNumber(d->totals, d->columns[c]);
        lxw_error written = LXW_NO_ERROR;
        if (info.kind == wording::CellKind::Number && number) {
            char first[16], last[16];
            lxw_rowcol_to_cell(first, 1, lxw_col_t(c));
            lxw_rowcol_to_cell(last, lxw_row_t(std::max<qsizetype>(d->rows, 1)), lxw_col_t(c));
            const QByteArray formula =
                QStringLiteral("=SUM(%1:%2)").arg(QLatin1String(first), QLatin1String(last)).toLatin1();
            written = worksheet_write_formula_num(d->sheet, totalRow, lxw_col_t(c), formula.constData(),
                                                  d->totalFormats[c], *number);
        } else if (number) {
            written = worksheet_write_number(d->sheet, totalRow, lxw_col_t(c), *number, d->totalFormats[c]);
        } else {
            written = worksheet_write_string(d->sheet, totalRow, lxw_col_t(c),
                                             totalText(d->totals, d->columns[c]).toUtf8().constData(),
                                             d->totalFormats[labelColumn]);
        }
        if (!checked(written))
            return false;
    }
    // The rows so far are in the library's own temporary file, whose writes
    // it does not check: one that failed (a full disk, a file-size limit)
    // would leave the sheet cut short in a workbook that closes without error.
    for (FILE *file : {d->sheet->optimize_tmpfile, d->sheet->file}) {
        if (file && (std::fflush(file) != 0 || std::ferror(file)))
            return fail(errno ? errno : EIO);
    }
    lxw_workbook *book = std::exchange(d->book, nullptr);
    errno = 0;
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        return fail(errno ? errno : EIO);
    return true;
}

void BatchWorkbook::setTotals(const BatchTotals &totals) { d->totals = totals; }

QString BatchWorkbook::failure() const { return d ? d->reason : QString(); }

namespace {

bool writeWorkbook(const QList<RowResult> &rows, const BatchTotals &totals, const QString &name,
                   const Progress &progress, QString *reason)
{
    BatchWorkbook book;
    const auto failed = [&] {
        if (reason)
            *reason = book.failure();
        return false;
    };
    if (!book.open(name))
        return failed();
    // The cells of the next rows are made ready beside the writer, which
    // meanwhile hands the current ones to libxlsxwriter and its compressor.
    std::future<QList<Cell>> next = std::async(std::launch::async, preparedCells, std::cref(rows), 0);
    for (qsizetype first = 0; first < rows.size(); first += kRowsPrepared) {
        if (progress && !progress(first)) {
            next.wait();
            return false;
        }
        const QList<Cell> cells = next.get();
        if (first + kRowsPrepared < rows.size())
            next = std::async(std::launch::async, preparedCells, std::cref(rows), first + kRowsPrepared);
        if (!book.addCells(cells)) {
            if (next.valid())
                next.wait();
            return failed();
        }
    }
    if (next.valid())
        next.wait();
    book.setTotals(totals);
    return book.close() || failed();
}

}  // namespace

bool writeBatchWorkbook(const QString &path, const std::function<bool(WorkbookRows &)> &fill, QString *reason)
{
    return writeAtomicallyByName(
        path,
        [&](const QString &name) {
            BatchWorkbook book;
            if (book.open(name) && fill(book) && book.close())
                return true;
            if (reason)
                *reason = book.failure();
            return false;
        },
        reason);
}

bool writeBatchWorkbook(const QList<RowResult> &rows, const BatchTotals &totals, const QString &path, QString *reason,
                        const Progress &progress)
{
    // Refused before anything is written: the rows past a sheet's limit would be lost.
    if (rows.size() > kMaxWorkbookCases) {
        if (reason)
            *reason = wording::fileFailureText(wording::FileFailure::TooManyRows);
        return false;
    }
    bool cancelled = false;
    const bool written = writeAtomicallyByName(
        path,
        [&](const QString &name) {
            const Progress watch = [&](qsizetype done) {
                cancelled = progress && !progress(done);
                return !cancelled;
            };
            return writeWorkbook(rows, totals, name, progress ? watch : Progress(), reason);
        },
        reason);
    if (cancelled && reason)
        reason->clear();
    return written;
}

}  // namespace sheets
