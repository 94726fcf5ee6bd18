/*
 * Serves the batch's rows to a table view and computes them as they are needed. The view's calls
 * come in through data(), which takes each row from shown(); that looks in m_cache and has keep()
 * fill it when the row is absent. An edit goes through setData(), which changes the input cell,
 * recomputes the row, corrects the totals and replaces the cached row. The cache is keyed by row
 * number, so it holds good for one set of contents and setContents() empties it.
 */
#include "batch/batch_model.h"

#include "sheets/batch_table.h"
#include "wording/batch_text.h"

#include <QColor>

namespace batch {
namespace {

using wording::BatchColumn;

// Rows kept computed for the view: many screens' worth.
constexpr qsizetype kCachedRows = 4096;

BatchColumn columnAt(int section) { return wording::batchColumns().at(section); }

bool editable(BatchColumn column) { return wording::batchColumnInfo(column).editable; }

bool numeric(BatchColumn column) { return wording::batchColumnInfo(column).kind != wording::CellKind::Text; }

}  // namespace

BatchModel::BatchModel(QObject *parent) : QAbstractTableModel(parent) {}

int BatchModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_contents.inputs.size()); }

int BatchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(wording::batchColumns().size());
}

QVariant BatchModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_contents.inputs.size())
        return {};
    const BatchColumn column = columnAt(index.column());
    // The reference points into m_cache and lasts until the next keep(), so no other row may be
    // computed while it is in use.
    const ShownRow &shownRow = shown(index.row());
    const sheets::RowResult &row = shownRow.result;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (role == Qt::EditRole && column == BatchColumn::CaseType)
            return row.typeCell;
        return shownRow.texts.at(index.column());
    case Qt::TextAlignmentRole:
        return numeric(column) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::ToolTipRole:
        return column == BatchColumn::Note ? shownRow.texts.at(index.column()) : QVariant();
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
    sheets::BatchRow &input = m_contents.inputs[index.row()];
    // Taken before the cell changes: the totals below must lose exactly what this row gave them.
    const sheets::RowResult old = rowResult(index.row());
    if (columnAt(index.column()) == BatchColumn::CaseType)
        input.type = value.toString();
    else
        input.amount = value.toString();
    // A line the reader refused whole holds the cells the user gives it now.
    input.refusal = sheets::LineRefusal::None;
    const sheets::RowResult now = sheets::computeRow(input, m_contents.defaultType, m_contents.unitPower);
    // Swapping the row's old share for its new one avoids adding up every row again: with a sum of
    // 1000, a row going from 100 to 150 passes through 900 to 1050. Totals still unknown stay
    // empty.
    if (m_contents.totals) {
        sheets::addToTotals(*m_contents.totals, old, -1);
        sheets::addToTotals(*m_contents.totals, now);
    }
    keep(index.row(), now);
    // The whole row is announced, since computed cells can change with the one edited.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    emit rowsChanged();
    return true;
}

void BatchModel::setContents(Contents contents)
{
    beginResetModel();
    m_contents = std::move(contents);
    m_cache.clear();
    endResetModel();
    emit rowsChanged();
}

// Reads the cache but does not fill it, so that rowResults(), going through every row, does not
// push out the rows in view.
sheets::RowResult BatchModel::rowResult(int row) const
{
    const auto found = m_cache.constFind(row);
    return found != m_cache.cend() ? found->result : sheets::computeRow(m_contents.inputs.at(row), m_contents.defaultType, m_contents.unitPower);
}

QList<sheets::RowResult> BatchModel::rowResults() const
{
    QList<sheets::RowResult> rows;
    rows.reserve(m_contents.inputs.size());
    for (int row = 0; row < m_contents.inputs.size(); ++row)
        rows.append(rowResult(row));
    return rows;
}

void BatchModel::setTotals(const sheets::BatchTotals &totals)
{
    m_contents.totals = totals;
    emit rowsChanged();
}

const BatchModel::ShownRow &BatchModel::shown(int row) const
{
    auto found = m_cache.constFind(row);
    if (found == m_cache.cend()) {
        keep(row, sheets::computeRow(m_contents.inputs.at(row), m_contents.defaultType, m_contents.unitPower));
        found = m_cache.constFind(row);
    }
    return *found;
}

void BatchModel::keep(int row, sheets::RowResult result) const
{
    // The 4097th different row empties the whole cache before it goes in; rows still wanted are
    // computed again. A row already held is replaced without that.
    if (m_cache.size() >= kCachedRows && !m_cache.contains(row))
        m_cache.clear();
    ShownRow shownRow{std::move(result), {}};
    // In the order of batchColumns(), as data() finds a text by its column number. Cell texts
    // count rows from 1.
    for (BatchColumn column : wording::batchColumns())
        shownRow.texts << sheets::cellText(shownRow.result, row + 1, column);
    m_cache.insert(row, std::move(shownRow));
}

}  // namespace batch
