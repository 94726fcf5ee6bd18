#include "batch/batch_model.h"

#include "sheets/batch_table.h"
#include "wording/batch_text.h"

#include <QColor>

namespace batch {
namespace {

using wording::BatchColumn;

BatchColumn columnAt(int section) { return wording::batchColumns().at(section); }

bool editable(BatchColumn column) { return column == BatchColumn::CaseType || column == BatchColumn::Input; }

bool numeric(BatchColumn column)
{
    switch (column) {
    case BatchColumn::Index:
    case BatchColumn::Amount:
    case BatchColumn::Fee:
    case BatchColumn::FeeLow:
    case BatchColumn::FeeHigh:
    case BatchColumn::Exact:
    case BatchColumn::Half: return true;
    default: return false;
    }
}

}  // namespace

BatchModel::BatchModel(QObject *parent) : QAbstractTableModel(parent) {}

int BatchModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int BatchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(wording::batchColumns().size());
}

QVariant BatchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const BatchColumn column = columnAt(index.column());
    const sheets::RowResult &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (role == Qt::EditRole && column == BatchColumn::CaseType)
            return row.typeCell;
        return sheets::cellText(row, index.row() + 1, column);
    case Qt::TextAlignmentRole:
        return numeric(column) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::ToolTipRole:
        return column == BatchColumn::Note ? sheets::noteText(row) : QVariant();
    case Qt::ForegroundRole:
        return !row.computed() && column == BatchColumn::Note ? QVariant(QColor(192, 0, 0)) : QVariant();
    default: return {};
    }
}

QVariant BatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
        return wording::batchColumnTitle(columnAt(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags BatchModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && editable(columnAt(index.column())))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool BatchModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !editable(columnAt(index.column())))
        return false;
    const sheets::RowResult &old = m_rows.at(index.row());
    sheets::BatchRow input{old.line, old.typeCell, old.input};
    if (columnAt(index.column()) == BatchColumn::CaseType)
        input.type = value.toString();
    else
        input.amount = value.toString();
    m_rows[index.row()] = sheets::computeRow(input, m_defaultType, m_unitPower);
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit rowsChanged();
    return true;
}

void BatchModel::setRows(QList<sheets::RowResult> rows, int unitPower)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_unitPower = unitPower;
    endResetModel();
    emit rowsChanged();
}

void BatchModel::setDefaultType(wording::CaseType type) { m_defaultType = type; }

}  // namespace batch
