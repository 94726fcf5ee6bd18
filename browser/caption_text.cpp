#include "caption_text.h"

#include <QChar>
#include <QList>

namespace browser {

QString captionText(const QString &title)
{
    // By code point, so that format characters beyond the first plane (the
    // tag characters among them) go too, and no surrogate is left alone.
    QList<uint> kept = title.toUcs4();
    kept.removeIf([](uint point) { return QChar::category(char32_t(point)) == QChar::Other_Format; });
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

}  // namespace browser
