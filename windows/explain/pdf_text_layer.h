#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>

class QFont;
class QTextDocument;

namespace explain {

// Makes the text layer of a PDF written by Qt name the characters that were
// drawn. Qt's PDF writer (Qt 6.4, the version this program is built with)
// maps each glyph back to the lowest code point that the font gives it, and
// the CJK fonts draw a radical and its ideograph with one glyph (⼈ and 人,
// ⺠ and 民, ⼗ and 十): copying or searching the PDF would find radicals where
// the sheet has ideographs. This mend can go once the Qt the program is built
// with writes the code point that was drawn into its ToUnicode maps: then a
// PDF of a sheet holding 人 reads back 人 without it.
//
// A radical (U+2E80 to U+2FDF) in the PDF's ToUnicode maps becomes the
// ideograph that shares its glyph in the fonts `sheet` is drawn with, but
// only an ideograph that the sheet or its page numbers contain, and never a
// radical that the sheet itself contains. The maps are plain text of fixed-width hexadecimal
// codes, so the file keeps its length and every offset in it; a PDF without
// such maps comes back unchanged.
QByteArray withIdeographsForRadicals(QByteArray pdf, const QTextDocument &sheet);
// The same for a sheet painted without a document: `drawn` holds every
// character it draws, `fonts` every font it draws them with.
QByteArray withIdeographsForRadicals(QByteArray pdf, const QSet<char16_t> &drawn, const QList<QFont> &fonts);

// The mend itself, with the ideograph for each radical given: the
// destination of every one-glyph entry (a bfchar pair, an entry of a
// range's array, a range of one code) that is a radical in `ideographs`
// becomes its ideograph. Ranges over several glyphs, and maps that are not
// as the writer makes them, are left alone.
QByteArray withIdeographsForRadicals(QByteArray pdf, const QHash<char16_t, char16_t> &ideographs);

}  // namespace explain
