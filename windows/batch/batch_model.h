#pragma once

#include "sheets/batch_row.h"

#include <QAbstractTableModel>
#include <QList>

namespace batch {

// The batch table: one row per case, the columns of the batch in their
// order. The type and amount cells can be edited; an edit recomputes that
// row at once with the batch's default type and the amount column's unit.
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

    // Replaces every row; `unitPower` is the amount column's unit for edits.
    void setRows(QList<sheets::RowResult> rows, int unitPower);
    const QList<sheets::RowResult> &rows() const { return m_rows; }
    int unitPower() const { return m_unitPower; }

    void setDefaultType(wording::CaseType type);

signals:
    // A row was recomputed after an edit.
    void rowsChanged();

private:
    QList<sheets::RowResult> m_rows;
    int m_unitPower = 0;
    wording::CaseType m_defaultType = wording::CaseType::Property;
};

}  // namespace batch
