#include "info/exit_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <array>

namespace info {

namespace {

// The 16 colours of the classic VGA palette.
constexpr std::array<QRgb, 16> kPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

QRgb nearestPaletteColour(QRgb pixel)
{
    QRgb best = kPalette[0];
    int bestDistance = 1 << 30;
    for (const QRgb colour : kPalette) {
        const int dr = qRed(pixel) - qRed(colour);
        const int dg = qGreen(pixel) - qGreen(colour);
        const int db = qBlue(pixel) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = colour;
        }
    }
    return best;
}

}  // namespace

QCursor exitCursor()
{
    // Drawn through the SVG image plug-in, loaded only when a pointer is made,
    // at the pixel density of the sharpest screen, so that a scaled desktop
    // shows the pointer at its intended size without blurring it.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const int side = qRound(kExitCursorSize * ratio);
    QImageReader reader(QStringLiteral(":/cursors/exit_cursor.svg"));
    reader.setScaledSize(QSize(side, side));
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QCursor(Qt::PointingHandCursor);
    // A pointer of the old kind: each pixel either clear or one of 16 colours.
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qAlpha(pixel) < 128 ? qRgba(0, 0, 0, 0) : nearestPaletteColour(qUnpremultiply(pixel));
        }
    }
    const qreal scale = qreal(side) / kExitCursorSize;
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    // Qt's X11 plug-in hands the hot spot to the server unscaled, next to the
    // image's own pixels; there it is given in those pixels, at the middle of
    // the fingertip's pixel, so the pointer still presses where it points.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && side != kExitCursorSize) {
        return QCursor(pixmap, int((kExitCursorHotX + 0.5) * scale), int((kExitCursorHotY + 0.5) * scale));
    }
    return QCursor(pixmap, kExitCursorHotX, kExitCursorHotY);
}

}  // namespace info
