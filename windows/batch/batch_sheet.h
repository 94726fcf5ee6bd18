#pragma once

#include "sheets/batch_row.h"
#include "sheets/batch_table.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;

namespace batch {

// The batch as a sheet for printing and PDF, on A4 landscape: the title
// 批量计算结果, when it was made, the table with its header row repeated on
// every page and its totals row, and the closing line and maker line of
// every sheet. The totals row gives `totals`, the rows' exact sums as the
// window's line under the table has them.
//
// The table is measured and painted a row at a time, not laid out as one
// rich-text document, whose table layout takes milliseconds a row: a year's
// table of a hundred thousand rows prints in about a minute, not in hours.
class BatchSheet {
public:
    BatchSheet(const QList<sheets::RowResult> &rows, const sheets::BatchTotals &totals, const QDateTime &made);

    QString title() const;
    // Paints the sheet on the pages of `device`, whose page layout is set.
    // `measured` is told how far the measuring has come (up to
    // measuringSteps()) and `nextPage` the page about to be painted (from
    // 0) and how many there are; either may stop the painting. Returns the
    // number of pages, 0 when stopped or where the device cannot be painted.
    int paint(QPagedPaintDevice *device, const std::function<bool(int page, int pages)> &nextPage = {},
              const std::function<bool(qsizetype step)> &measured = {}) const;
    qsizetype measuringSteps() const { return 2 * m_cells.size(); }

    // Every character the sheet draws and every font it draws them with,
    // for the PDF's text layer.
    QSet<char16_t> drawnCharacters() const;
    QList<QFont> fonts() const;

private:
    QList<QStringList> m_cells;  // the titles, the rows, the totals row
    QList<bool> m_longText;      // a column of sentences, which takes the width left
    QString m_made;
    QStringList m_closing;  // the paragraphs under the table
};

}  // namespace batch
