#pragma once

#include <QString>

namespace browser {

// A page's title as the window caption may show it. Bidirectional controls
// (U+202A–U+202E, U+2066–U+2069, U+200E, U+200F) and every other invisible
// format character (Unicode category Cf) are taken out: a title must not
// turn the caption's words around, or hide a part of them, to pass for
// something it is not.
QString captionText(const QString &title);

}  // namespace browser
