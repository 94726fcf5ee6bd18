#include "sheets/batch_files.h"

#include "sheets/atomic_file.h"
#include "sheets/batch_table.h"
#include "sheets/table_formats.h"
#include "wording/batch_text.h"

#include <QFile>
#include <QIODevice>

#include <xlsxwriter.h>

#include <algorithm>

namespace sheets {
namespace {

using wording::BatchColumn;

constexpr qsizetype kProgressEvery = 2000;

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
    QList<lxw_format *> formats;
    QList<lxw_format *> totalFormats;
    QList<double> widths;
    for (BatchColumn column : columns) {
        lxw_format *format = nullptr;
        lxw_format *total = workbook_add_format(book);
        format_set_bold(total);
        if (const char *pattern = numberFormat(column)) {
            format = workbook_add_format(book);
            format_set_num_format(format, pattern);
            format_set_num_format(total, pattern);
        }
        formats << format;
        totalFormats << total;
        widths << displayWidth(wording::batchColumnTitle(column));
    }
    // The widths are known before the first row: constant memory writes in order.
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (columns[c] == BatchColumn::Note)
                continue;  // a long note wraps the sheet's width; it may run over
            widths[c] = std::max(widths[c], displayWidth(cellText(rows[r], int(r + 1), columns[c])));
        }
    }
    for (qsizetype c = 0; c < columns.size(); ++c)
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::min(std::max(widths[c], 6.0), 60.0), nullptr);
    worksheet_freeze_panes(sheet, 1, 0);

    for (qsizetype c = 0; c < columns.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), wording::batchColumnTitle(columns[c]).toUtf8().constData(), bold);
    QList<double> sums(columns.size(), 0.0);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (progress && r % kProgressEvery == 0 && !progress(r)) {
            workbook_close(book);
            return false;
        }
        const lxw_row_t row = lxw_row_t(r + 1);
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const std::optional<double> number = cellNumber(rows[r], int(r + 1), columns[c]);
            if (number) {
                worksheet_write_number(sheet, row, lxw_col_t(c), *number, formats[c]);
                sums[c] += *number;
                continue;
            }
            const QString text = cellText(rows[r], int(r + 1), columns[c]);
            if (!text.isEmpty())
                worksheet_write_string(sheet, row, lxw_col_t(c), text.toUtf8().constData(), nullptr);
        }
    }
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
    return QByteArray("\xEF\xBB\xBF") + delimitedText(tableTexts(rows), u',').toUtf8();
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
