/*
 * Turns the results of a batch into a paged table and paints it on a printer or PDF device. The
 * constructor reduces the rows to plain cell texts, titles first and totals last, and picks the
 * closing paragraphs. paint() then works in two passes: it measures column widths, row heights and
 * the page and top of every row into a Layout, and after that opens the painter and draws from
 * those numbers. Both passes report to callbacks that can stop them. Measuring and drawing must
 * use the same fonts, wrapping and padding, or texts no longer fit their cells.
 */
#include "batch/batch_sheet.h"

#include "explain/sheet_pages.h"
#include "fees/case_catalogue.h"
#include "resources/maker_texts.h"
#include "wording/batch_text.h"
#include "wording/sheet_text.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace batch {
namespace {

constexpr qreal kBodyPoints = 8;
constexpr qreal kTitlePoints = 18;
constexpr qreal kPaddingMm = 0.5;
constexpr qreal kRuleMm = 0.15;
// The columns of short values keep their width down to what leaves this
// much of the page's width to the column of sentences.
constexpr qreal kLongTextShare = 0.25;
// Lines may break inside a word too, so that a long unbroken text stays within its cell.
// textHeight() and the drawing share these flags.
constexpr int kWrap = Qt::TextWordWrap | Qt::TextWrapAnywhere;

QFont bodyFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(kBodyPoints);
    return font;
}

QFont boldFont()
{
    QFont font = bodyFont();
    font.setBold(true);
    return font;
}

QFont titleFont()
{
    QFont font(QStringLiteral("华文行楷"));
    font.setPointSizeF(kTitlePoints);
    return font;
}

// The fonts and sizes of one device, and how the table's columns and rows
// fall on its pages.
struct Layout {
    QFont body, bold, title;
    // These start from a default font because QFontMetricsF has no default constructor; paint()
    // replaces them with metrics of the device.
    QFontMetricsF bodyMetrics{QFont()}, boldMetrics{QFont()}, titleMetrics{QFont()};
    qreal padding = 0;
    qreal rule = 0;
    QRectF page;
    QList<qreal> widths;
    qreal titleHeight = 0;  // the title and the made line, on the first page
    // The three row lists run in parallel, indexed like m_cells, and the three closing lists like
    // m_closing. Page numbers in them count from 0, while `pages` is a count and starts at 1.
    std::vector<float> rowHeights;  // the titles' row first
    std::vector<int> rowPages;
    std::vector<float> rowTops;
    std::vector<int> closingPages;
    std::vector<float> closingTops;
    std::vector<float> closingHeights;
    int pages = 1;

    const QFontMetricsF &metricsOf(bool isBold) const { return isBold ? boldMetrics : bodyMetrics; }

    // The height of `text` in a cell `width` wide.
    qreal textHeight(const QString &text, qreal width, bool isBold) const
    {
        const QFontMetricsF &metrics = metricsOf(isBold);
        // A text of one line that fits needs no layout, which spares the slow boundingRect() call
        // for it. paintRow() makes the same test, so that what was measured as one line is drawn
        // as one.
        if (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= width)
            return metrics.height();
        return metrics.boundingRect(QRectF(0, 0, width, 1e9), kWrap, text).height();
    }
};

}  // namespace

// The sheet keeps texts, not results, so the caller may drop `rows` once it is built.
BatchSheet::BatchSheet(const QList<sheets::RowResult> &rows, const sheets::BatchTotals &totals,
                       const QDateTime &made)
    : m_cells(sheets::tableTexts(rows))
{
    const QList<wording::BatchColumn> &columns = wording::batchColumns();
    for (wording::BatchColumn column : columns)
        m_longText << wording::batchColumnInfo(column).longText;
    // The totals row: its label, each summed column's sum, and the line
    // under the window's table in the note column.
    QStringList totalsRow;
    for (wording::BatchColumn column : columns)
        totalsRow << sheets::totalText(totals, column);
    // The label and the summary line overwrite cells filled by the loop above, which gave every
    // column an entry; the indexes exist only after it has run.
    totalsRow[wording::batchColumnIndex(wording::totalsLabelColumn())] = wording::totalsLabel();
    totalsRow[wording::batchColumnIndex(wording::BatchColumn::Note)] = sheets::summaryLine(totals);
    m_cells << totalsRow;

    m_made = wording::batchMadeText(
        QLocale(QLocale::Chinese, QLocale::China).toString(made, QStringLiteral("yyyy年M月d日 HH:mm")));
    bool agency = false, court = false;
    for (const sheets::RowResult &row : rows) {
        // A row that could not be computed has no say in which closing lines appear.
        if (row.type && row.computed())
            (fees::CatalogueRow(*row.type).calculator == fees::Calculator::Agency ? agency : court) = true;
    }
    // Rows of both kinds bring both lines. With no computed row at all both flags stay false, and
    // `!agency` still gives the sheet this one.
    if (court || !agency)
        m_closing << wording::measuresClosingLine();
    if (agency)
        m_closing << wording::lawyerStandardClosingLine();
    m_closing << QString::fromUtf8(maker::kRightsNoticeWithUrl);
}

QString BatchSheet::title() const { return wording::batchTitle(); }

int BatchSheet::paint(QPagedPaintDevice *device, const std::function<bool(int, int)> &nextPage,
                      const std::function<bool(qsizetype)> &measured) const
{
    // Measured before the painting begins, so that a printout stopped while
    // measuring never reaches the printer.
    Layout at;
    // Bound to the device, the fonts and their metrics measure in its dots, the unit in which the
    // painter draws.
    at.body = QFont(bodyFont(), device);
    at.bold = QFont(boldFont(), device);
    at.title = QFont(titleFont(), device);
    at.bodyMetrics = QFontMetricsF(at.body, device);
    at.boldMetrics = QFontMetricsF(at.bold, device);
    at.titleMetrics = QFontMetricsF(at.title, device);
    // At 600 dots per inch a millimetre is about 23.6 dots, which makes the padding about 11.8
    // dots and the rule about 3.5.
    const qreal dotsPerMm = device->logicalDpiY() / 25.4;
    at.padding = kPaddingMm * dotsPerMm;
    at.rule = kRuleMm * dotsPerMm;
    at.page = explain::sheetBodyRect(device);
    const qreal pageWidth = at.page.width();
    const qreal pageHeight = at.page.height();
    const qsizetype rowCount = m_cells.size();
    const qsizetype columnCount = m_longText.size();
    const auto isBold = [&](qsizetype row) { return row == 0 || row == rowCount - 1; };

    // Widths: each column of short values as wide as its widest text; the
    // column of sentences takes what is left, and wraps.
    QList<qreal> natural(columnCount, 0);
    for (qsizetype r = 0; r < rowCount; ++r) {
        // Asked every 512 rows, to keep the callback cheap. This pass reports steps from 0 and the
        // pass over the heights goes on from rowCount, so together they stay within
        // measuringSteps().
        if (measured && r % 512 == 0 && !measured(r))
            return 0;
        const QFontMetricsF &metrics = at.metricsOf(isBold(r));
        const QStringList &cells = m_cells.at(r);
        for (qsizetype c = 0; c < columnCount && c < cells.size(); ++c) {
            if (!m_longText.at(c))
                natural[c] = std::max(natural[c], metrics.horizontalAdvance(cells.at(c)) + 2 * at.padding);
        }
    }
    qreal shortWidth = 0;
    for (qsizetype c = 0; c < columnCount; ++c) {
        if (!m_longText.at(c))
            shortWidth += natural[c];
    }
    // On a page 1000 wide the short columns may take 750. If they want 900, each shrinks by
    // 750/900, so one of 90 becomes 75, and 250 is left for the sentences; if they want 600, they
    // keep it and the sentences get 400.
    const qreal shortRoom = pageWidth * (1 - kLongTextShare);
    const qreal scale = shortWidth > shortRoom ? shortRoom / shortWidth : 1;
    const auto longColumns = std::count(m_longText.cbegin(), m_longText.cend(), true);
    // Several columns of sentences share the rest equally. The 1 avoids dividing by zero when
    // there is none.
    const qreal longWidth = (pageWidth - shortWidth * scale) / std::max<qsizetype>(longColumns, 1);
    for (qsizetype c = 0; c < columnCount; ++c)
        at.widths << (m_longText.at(c) ? longWidth : natural[c] * scale);

    // Heights, and the page and place of every row.
    at.titleHeight = at.titleMetrics.height() + at.bodyMetrics.height() * 2;
    at.rowHeights.reserve(size_t(rowCount));
    at.rowPages.reserve(size_t(rowCount));
    at.rowTops.reserve(size_t(rowCount));
    qreal y = at.titleHeight;
    bool firstOnPage = true;
    for (qsizetype r = 0; r < rowCount; ++r) {
        if (measured && r % 512 == 0 && !measured(rowCount + r))
            return 0;
        qreal height = 0;
        const QStringList &cells = m_cells.at(r);
        for (qsizetype c = 0; c < columnCount && c < cells.size(); ++c)
            height = std::max(height, at.textHeight(cells.at(c), at.widths.at(c) - 2 * at.padding, isBold(r)));
        height += 2 * at.padding;
        at.rowHeights.push_back(float(height));
        // The titles' row does not clear firstOnPage, so the first row of the batch stays on the
        // first page with it, however tall it is.
        if (r == 0) {
            at.rowPages.push_back(0);
            at.rowTops.push_back(float(y));
            y += height;
            continue;
        }
        // A row that does not fit starts a page, under the titles repeated;
        // one taller than a page stands alone on its own.
        if (!firstOnPage && y + height > pageHeight) {
            ++at.pages;
            y = at.rowHeights.front();
        }
        firstOnPage = false;
        at.rowPages.push_back(at.pages - 1);
        at.rowTops.push_back(float(y));
        y += height;
    }
    y += at.bodyMetrics.height();
    for (const QString &paragraph : m_closing) {
        // Half a line is added as the gap to the next paragraph.
        const qreal height = at.textHeight(paragraph, pageWidth, false) + at.bodyMetrics.height() * 0.5;
        if (y + height > pageHeight) {
            ++at.pages;
            y = 0;
        }
        at.closingPages.push_back(at.pages - 1);
        at.closingTops.push_back(float(y));
        at.closingHeights.push_back(float(height));
        y += height;
    }

    // The pages.
    QPainter painter;
    // A device that cannot be opened gives 0, as a stop does; a caller that must tell them apart
    // notes the stop in its callback.
    if (!painter.begin(device))
        return 0;
    QPen rule(Qt::black);
    rule.setWidthF(at.rule);
    const auto paintRow = [&](qsizetype r, qreal top) {
        const QStringList &cells = m_cells.at(r);
        const bool bold = isBold(r);
        painter.setFont(bold ? at.bold : at.body);
        qreal left = 0;
        const qreal height = at.rowHeights[size_t(r)];
        for (qsizetype c = 0; c < columnCount; ++c) {
            const QRectF cell(left, top, at.widths.at(c), height);
            painter.drawRect(cell);
            if (c < cells.size() && !cells.at(c).isEmpty()) {
                const QRectF inner = cell.adjusted(at.padding, at.padding, -at.padding, -at.padding);
                const QString &text = cells.at(c);
                // The width tested is that inside the padding, the one textHeight() was given.
                const bool oneLine = !text.contains(u'\n') && at.metricsOf(bold).horizontalAdvance(text) <= inner.width();
                painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | (oneLine ? 0 : kWrap), text);
            }
            left += at.widths.at(c);
        }
    };
    // Row 0 is left out here because it is painted by itself. The rows lie in page order, so one
    // running index finds each page's rows without a search.
    qsizetype next = 1;
    size_t nextClosing = 0;
    for (int page = 0; page < at.pages; ++page) {
        // Asked while the painter is still active, so that the callback can abort a printer before
        // the painting ends.
        if (nextPage && !nextPage(page, at.pages)) {
            painter.end();
            return 0;
        }
        // begin() has already opened the first page; a call for page 0 would leave an empty sheet
        // in front.
        if (page > 0)
            device->newPage();
        painter.setPen(rule);
        painter.setBrush(Qt::NoBrush);
        if (page == 0) {
            painter.setFont(at.title);
            painter.drawText(QRectF(0, 0, pageWidth, at.titleMetrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                             title());
            painter.setFont(at.body);
            painter.drawText(QRectF(0, at.titleMetrics.height(), pageWidth, at.bodyMetrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, m_made);
        }
        paintRow(0, page == 0 ? at.titleHeight : 0);
        for (; next < rowCount && at.rowPages[size_t(next)] == page; ++next)
            paintRow(next, at.rowTops[size_t(next)]);
        painter.setFont(at.body);
        for (; nextClosing < at.closingPages.size() && at.closingPages[nextClosing] == page; ++nextClosing)
            painter.drawText(QRectF(0, at.closingTops[nextClosing], pageWidth, at.closingHeights[nextClosing]),
                             Qt::AlignLeft | Qt::AlignTop | kWrap, m_closing.at(qsizetype(nextClosing)));
        explain::paintPageNumber(painter, device, bodyFont(), page + 1, at.pages);
    }
    painter.end();
    return at.pages;
}

QSet<char16_t> BatchSheet::drawnCharacters() const
{
    // Gathered as UTF-16 units, so a character beyond the basic plane enters as its two
    // surrogates.
    QSet<char16_t> drawn;
    const auto add = [&](const QString &text) {
        for (const QChar c : text)
            drawn.insert(c.unicode());
    };
    add(title());
    add(m_made);
    for (const QStringList &cells : m_cells)
        for (const QString &cell : cells)
            add(cell);
    for (const QString &paragraph : m_closing)
        add(paragraph);
    return drawn;
}

// The same three fonts paint() binds to its device; a font added there belongs here too.
QList<QFont> BatchSheet::fonts() const { return {bodyFont(), boldFont(), titleFont()}; }

}  // namespace batch
