// "导出 Excel…" of 100 000 rows against a bare libxlsxwriter program that
// writes the same cells (the same texts and numbers, taken out beforehand).
// Prints "ratio workbook/bare = X.XX" after the runs (target: <= 1.10).
#include "ratio_reporter.h"
#include "sheets/batch_files.h"
#include "sheets/batch_workbook.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"
#include "wording/batch_text.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <optional>

namespace {

constexpr int kRows = 100000;

// Computed on the first call and shared by both benchmarks. Amounts rise by 37 a row, from 10000
// to 3709963 in the last one.
const QList<sheets::RowResult> &rows()
{
    static const QList<sheets::RowResult> computed = [] {
        QList<sheets::RowResult> list;
        list.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
            list << sheets::computeRow({i + 1, QStringLiteral("财产案件"), QString::number(10000 + qint64(i) * 37)},
                                       wording::CaseType::Property, 0);
        return list;
    }();
    return computed;
}

// Holds either a number or UTF-8 text. With no number and empty text, the bare writer skips the
// cell.
struct Cell {
    std::optional<double> number;
    QByteArray text;
};

// Formatting and UTF-8 conversion happen here once, so the bare run measures only the library's
// writing. The column order is that of batchColumns().
const QList<QList<Cell>> &cells()
{
    static const QList<QList<Cell>> table = [] {
        QList<QList<Cell>> out;
        for (int r = 0; r < kRows; ++r) {
            QList<Cell> line;
            for (wording::BatchColumn column : wording::batchColumns()) {
                const std::optional<double> number = sheets::cellNumber(rows()[r], r + 1, column);
                line << Cell{number, number ? QByteArray() : sheets::cellText(rows()[r], r + 1, column).toUtf8()};
            }
            out << line;
        }
        return out;
    }();
    return table;
}

// Created on first use and removed with its files at program exit. Each iteration writes to the
// same path again.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_Workbook(benchmark::State &state)
{
    const QString path = folder().filePath(QStringLiteral("batch.xlsx"));
    // Totals are taken before the timed loop; this also fills rows(), so the first iteration does
    // not pay for computing them.
    const sheets::BatchTotals totals = sheets::batchTotals(rows());
    for (auto _ : state) {
        QString reason;
        if (!sheets::writeBatchWorkbook(rows(), totals, path, &reason))
            state.SkipWithError("write failed");
    }
}

void BM_Bare(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(folder().filePath(QStringLiteral("bare.xlsx")));
    // Fills the table before timing starts; otherwise the first iteration would include building
    // it.
    cells();
    for (auto _ : state) {
        lxw_workbook_options options = {};
        // In this mode the library flushes each row as the next one begins, so cells have to be
        // written in row order, as the loops below do.
        options.constant_memory = LXW_TRUE;
        lxw_workbook *book = workbook_new_opt(path.constData(), &options);
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        const QList<QList<Cell>> &table = cells();
        // Table row 0 goes to sheet row 1, leaving the sheet's first row empty.
        for (int r = 0; r < table.size(); ++r) {
            for (int c = 0; c < table[r].size(); ++c) {
                const Cell &cell = table[r][c];
                if (cell.number)
                    worksheet_write_number(sheet, lxw_row_t(r + 1), lxw_col_t(c), *cell.number, nullptr);
                else if (!cell.text.isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), cell.text.constData(), nullptr);
            }
        }
        // Assembles the file and frees the book, so it belongs inside the timed loop.
        workbook_close(book);
    }
}

// Real time matches the wall clock the reporter is given in main; five fixed iterations give both
// benchmarks the same amount of work.
BENCHMARK(BM_Workbook)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Bare)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter(bench::RatioReporter::Clock::Wall);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The guard avoids dividing by zero, in which case no ratio is printed. For example, 2200 ms
    // against a bare 2000 ms prints 1.10.
    const double bare = reporter.time("BM_Bare");
    if (bare > 0)
        std::printf("ratio workbook/bare = %.2f\n", reporter.time("BM_Workbook") / bare);
    return 0;
}
