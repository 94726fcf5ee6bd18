#pragma once

#include "sheets/batch_files.h"
#include "sheets/batch_row.h"
#include "sheets/batch_table.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace sheets {

// A sheet holds 1 048 576 rows; the titles and the totals take two of them.
inline constexpr qsizetype kMaxWorkbookCases = 1048576 - 2;

// One cell as the workbook takes it: a number, or text in UTF-8, and the
// width it needs.
struct Cell {
    std::optional<double> number;
    QByteArray text;
    double width = 0;
};

// What a writer of rows sees of a workbook. quorvel-fees loads the workbook
// writer as a module only when it writes one, and reaches it through these
// virtual calls alone.
class WorkbookRows {
public:
    virtual ~WorkbookRows() = default;
    virtual bool addRow(const RowResult &row) = 0;
    // The rows' exact sums, added up once by the caller, for the totals row.
    virtual void setTotals(const BatchTotals &totals) = 0;
};

// The batch's workbook, written row by row in libxlsxwriter's constant-memory
// mode, so that a million rows need no more memory than ten. Every call of
// the library is checked; after the first failure every call returns false
// and failure() says why in Chinese. A row past the sheet's limit is refused
// before it is written.
class BatchWorkbook : public WorkbookRows {
public:
    BatchWorkbook();
    ~BatchWorkbook() override;
    BatchWorkbook(const BatchWorkbook &) = delete;
    BatchWorkbook &operator=(const BatchWorkbook &) = delete;

    bool open(const QString &name);
    bool addRow(const RowResult &row) override;
    // Whole rows of cells, row after row.
    bool addCells(const QList<Cell> &cells);
    void setTotals(const BatchTotals &totals) override;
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
bool writeBatchWorkbook(const QString &path, const std::function<bool(WorkbookRows &)> &fill, QString *reason);

// The batch as a workbook: one sheet named 批量计算, the header row bold and
// frozen, numbers stored as numbers in the formats of the table of columns,
// 大写 as text, and a totals row from `totals` (the rows' exact sums): SUM
// formulas with their values under the columns of numbers, the sums
// themselves under those that hold ranges as text. Written all or nothing.
bool writeBatchWorkbook(const QList<RowResult> &rows, const BatchTotals &totals, const QString &path,
                        QString *reason, const Progress &progress = {});

}  // namespace sheets
