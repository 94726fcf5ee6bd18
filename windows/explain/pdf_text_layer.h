#pragma once

#include <QByteArray>

class QTextDocument;

namespace explain {

// Makes the text layer of a PDF written by Qt name the characters that were
// drawn. Qt's PDF writer maps each glyph back to the lowest code point that
// the font gives it, and the CJK fonts draw a radical and its ideograph with
// one glyph (⼈ and 人, ⺠ and 民, ⼗ and 十): copying or searching the PDF
// would find radicals where the sheet has ideographs. Every radical
// (U+2E80 to U+2FDF) in the PDF's ToUnicode maps becomes the ideograph that
// shares its glyph in the fonts `sheet` is drawn with. The maps are plain
// text of fixed-width hexadecimal codes, so the file keeps its length and
// every offset in it; a PDF without such maps comes back unchanged.
QByteArray withIdeographsForRadicals(QByteArray pdf, const QTextDocument &sheet);

}  // namespace explain
