/*
 * Lays a text document out afresh for a paged device or a picture and paints it there. Both
 * painters go through layOut, which works on a clone, so the caller's document keeps its own
 * layout. printSheet cuts the text into slices one body high and shifts each to the top of its
 * page; sheetPicture leaves it as a single column. sheetBodyRect is the shared measure: the text
 * is paginated by it and the page number is placed just below it.
 */
#include "explain/sheet_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>
#include <memory>

namespace explain {
namespace {

constexpr qreal kMarginMm = 20;
constexpr qreal kFooterMm = 8;  // room for the page number, above the bottom margin
constexpr int kPictureDpi = 96;

// A copy laid out for `device`, whose metrics set the fonts' sizes, with the
// text filling `width` device pixels.
std::unique_ptr<QTextDocument> layOut(const QTextDocument &sheet, QPaintDevice *device, qreal width)
{
    // The layout keeps the device pointer, so the device must outlive the returned copy.
    std::unique_ptr<QTextDocument> copy(sheet.clone());
    copy->documentLayout()->setPaintDevice(device);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    // A margin left on the root frame would narrow the text and push it away from the origin the
    // painters count from.
    frame.setMargin(0);
    frame.setPadding(0);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setTextWidth(width);
    return copy;
}

}  // namespace

QPageLayout sheetPageLayout(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

int printSheet(const QTextDocument &sheet, QPagedPaintDevice *device, const std::function<bool(int, int)> &nextPage)
{
    QPainter painter;
    if (!painter.begin(device))
        return 0;
    const QRectF body = sheetBodyRect(device);
    const qreal pageHeight = body.height();
    std::unique_ptr<QTextDocument> laid = layOut(sheet, device, body.width());
    // Only a page height makes the layout break into pages; with a text width alone it stays one
    // endless column.
    laid->setPageSize(body.size());
    const int pages = laid->pageCount();

    for (int page = 0; page < pages; ++page) {
        // Asked before newPage(), so stopping adds no blank page. The result is 0 even if earlier
        // pages were already painted.
        if (nextPage && !nextPage(page, pages)) {
            painter.end();
            return 0;
        }
        // begin() has already opened the first page.
        if (page > 0)
            device->newPage();
        // With a body 1000 pixels high, page index 2 shows 2000 to 3000 of the layout, moved up by
        // 2000.
        const QRectF visible(0, page * pageHeight, body.width(), pageHeight);
        painter.save();
        painter.translate(0, -visible.top());
        painter.setClipRect(visible);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = visible;
        context.palette.setColor(QPalette::Text, Qt::black);
        laid->documentLayout()->draw(&painter, context);
        // The number lies below the clipped slice and in page coordinates, so shift and clip must
        // be undone first.
        painter.restore();
        paintPageNumber(painter, device, sheet.defaultFont(), page + 1, pages);
    }
    painter.end();
    return pages;
}

QString pageNumberText(int page, int pages)
{
    return QStringLiteral("第 %1 页，共 %2 页").arg(page).arg(pages);
}

QRectF sheetBodyRect(QPagedPaintDevice *device)
{
    const int dpi = device->logicalDpiY();
    const QRectF paper = device->pageLayout().paintRectPixels(dpi);
    // Millimetres become pixels through 25.4 mm to the inch: at 600 dpi the footer takes about 189
    // pixels.
    return QRectF(0, 0, paper.width(), paper.height() - kFooterMm / 25.4 * dpi);
}

void paintPageNumber(QPainter &painter, QPagedPaintDevice *device, const QFont &family, int page, int pages)
{
    if (pages <= 1)
        return;
    const QRectF body = sheetBodyRect(device);
    const qreal footer = kFooterMm / 25.4 * device->logicalDpiY();
    QFont numberFont = family;
    numberFont.setPointSizeF(9);
    painter.save();
    // Binding the font to the device makes 9 points follow its resolution, 75 pixels at 600 dpi.
    painter.setFont(QFont(numberFont, device));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, body.height(), body.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                     pageNumberText(page, pages));
    painter.restore();
}

QImage sheetPicture(const QTextDocument &sheet, qreal devicePixelRatio)
{
    const QPageLayout paper = sheetPageLayout();
    const QRect full = paper.fullRectPixels(kPictureDpi);
    const QMarginsF margin = paper.margins(QPageLayout::Millimeter) / 25.4 * kPictureDpi;
    // Fonts take their size from the device's dots per inch, which a QImage
    // keeps in dots per metre.
    const int dotsPerMetre = qRound(kPictureDpi / 0.0254);
    // Only lends its resolution to the layout, and is declared before `laid` so that it outlives
    // it.
    QImage measure(1, 1, QImage::Format_RGB32);
    measure.setDotsPerMeterX(dotsPerMetre);
    measure.setDotsPerMeterY(dotsPerMetre);
    std::unique_ptr<QTextDocument> laid = layOut(sheet, &measure, full.width() - margin.left() - margin.right());
    // No page height is set, so this is the height of the whole text in one piece.
    const qreal height = margin.top() + laid->size().height() + margin.bottom();

    // Sizes here are real pixels, while painting below stays in 96 dpi units: a width of 794 at
    // ratio 1.5 gives 1191.
    QImage picture(QSize(qRound(full.width() * devicePixelRatio), qRound(std::ceil(height) * devicePixelRatio)),
                   QImage::Format_RGB32);
    picture.setDotsPerMeterX(qRound(dotsPerMetre * devicePixelRatio));
    picture.setDotsPerMeterY(qRound(dotsPerMetre * devicePixelRatio));
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds undefined pixels until filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(margin.left(), margin.top());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    laid->documentLayout()->draw(&painter, context);
    painter.end();
    return picture;
}

}  // namespace explain
