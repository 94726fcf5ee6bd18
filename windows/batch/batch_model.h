#pragma once

#include "sheets/batch_row.h"
#include "sheets/batch_table.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include <optional>

namespace batch {

// The batch table: one row per case, the columns of the batch in their
// order. A row is computed when it is first shown or asked for, so that a
// paste of many rows shows at once; the totals are set from outside (they
// are added up beside the window) and follow each edit. The type and amount
// cells can be edited; an edit recomputes that row at once with the batch's
// default type and the amount column's unit.
class BatchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit BatchModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // What the table holds: the cells as read, the type of rows without one,
    // the amount column's unit, and the totals where they are known (empty
    // while they are added up).
    struct Contents {
        QList<sheets::BatchRow> inputs;
        wording::CaseType defaultType = wording::CaseType::Property;
        int unitPower = 0;
        std::optional<sheets::BatchTotals> totals;
    };
    // Replaces every row.
    void setContents(Contents contents);
    const Contents &contents() const { return m_contents; }

    // The result of one row, computed as the window computes it.
    sheets::RowResult rowResult(int row) const;
    // Every row's result, in order.
    QList<sheets::RowResult> rowResults() const;

    // The totals of every row, once added up.
    void setTotals(const sheets::BatchTotals &totals);
    // Those totals, for the printout and the workbook; while they are still
    // added up (the window then takes no command), those of no rows.
    sheets::BatchTotals totals() const { return m_contents.totals.value_or(sheets::BatchTotals()); }

signals:
    // The rows or their totals changed.
    void rowsChanged();

private:
    // A row as the view shows it: its result and the text of each cell.
    struct ShownRow {
        sheets::RowResult result;
        QStringList texts;
    };
    const ShownRow &shown(int row) const;
    void keep(int row, sheets::RowResult result) const;

    Contents m_contents;
    // The rows computed so far for the view; bounded, so that scrolling
    // through many rows does not keep them all.
    mutable QHash<int, ShownRow> m_cache;
};

}  // namespace batch
