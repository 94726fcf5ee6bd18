#pragma once

#include <QImage>
#include <QPageLayout>
#include <QString>

#include <functional>

class QFont;
class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace explain {

// The sheet's paper: A4 with margins that every printer can print; portrait
// for an explanation, landscape for a wide table.
QPageLayout sheetPageLayout(QPageLayout::Orientation orientation = QPageLayout::Portrait);

// Lays `sheet` out on the pages of `device` (a printer or a PDF writer, with
// its page layout already set) and paints it, with "第 1 页，共 2 页" under
// each page when there is more than one, above the bottom margin. Returns the number of pages, 0 when
// the device cannot be painted on or `nextPage` (told the page about to be
// painted, from 0, and how many there are) says to stop.
int printSheet(const QTextDocument &sheet, QPagedPaintDevice *device,
               const std::function<bool(int page, int pages)> &nextPage = {});

// "第 1 页，共 2 页": the number under a page of a sheet of several pages.
QString pageNumberText(int page, int pages);

// Where a sheet's text goes on each page of `device`: the paper's printable
// area less the room for the page number under it, in device pixels, from
// the painter's origin.
QRectF sheetBodyRect(QPagedPaintDevice *device);
// Paints page `page` (from 1) of `pages` under the body, in 9 points of
// `family`'s font; nothing for a sheet of one page.
void paintPageNumber(QPainter &painter, QPagedPaintDevice *device, const QFont &family, int page, int pages);

// The sheet as one picture, as wide as the paper and as tall as its text with
// the paper's margins, at `devicePixelRatio` device pixels to the pixel of a
// 96 dpi sheet: sharp on a scaled screen.
QImage sheetPicture(const QTextDocument &sheet, qreal devicePixelRatio);

}  // namespace explain
