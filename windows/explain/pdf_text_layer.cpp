#include "explain/pdf_text_layer.h"

#include "explain/sheet_pages.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cctype>

namespace explain {
namespace {

constexpr char16_t kFirstRadical = 0x2E80;  // CJK Radicals Supplement, then Kangxi Radicals
constexpr char16_t kLastRadical = 0x2FDF;

bool isRadical(uint code) { return code >= kFirstRadical && code <= kLastRadical; }

// The fonts as the font system resolves them for Chinese text, each once.
QList<QRawFont> rawFonts(const QList<QFont> &given)
{
    QSet<QString> seen;
    QList<QRawFont> fonts;
    for (const QFont &font : given) {
        const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::SimplifiedChinese);
        const QString key = raw.familyName() + u'/' + raw.styleName();
        if (raw.isValid() && !seen.contains(key)) {
            seen.insert(key);
            fonts << raw;
        }
    }
    return fonts;
}

// The fonts the sheet's text is drawn with.
QList<QFont> sheetFonts(const QTextDocument &sheet)
{
    QList<QFont> fonts{sheet.defaultFont()};
    for (QTextBlock block = sheet.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            fonts << fragment.fragment().charFormat().font();
    return fonts;
}

// For each radical that `font` draws with an ideograph's glyph, the lowest
// such ideograph. Worked out once for each font: the fonts installed do not
// change while the program runs.
const QHash<char16_t, char16_t> &ideographsForRadicals(const QRawFont &font)
{
    static QHash<QString, QHash<char16_t, char16_t>> known;
    const QString key = font.familyName() + u'/' + font.styleName();
    const auto cached = known.constFind(key);
    if (cached != known.constEnd())
        return *cached;

    QString ideographs;
    for (char16_t c = 0x3400; c <= 0x4DBF; ++c)  // Extension A
        ideographs += QChar(c);
    for (char16_t c = 0x4E00; c <= 0x9FFF; ++c)  // the unified ideographs
        ideographs += QChar(c);
    QString radicals;
    for (char16_t c = kFirstRadical; c <= kLastRadical; ++c)
        radicals += QChar(c);

    const QList<quint32> ideographGlyphs = font.glyphIndexesForString(ideographs);
    const QList<quint32> radicalGlyphs = font.glyphIndexesForString(radicals);
    QHash<quint32, char16_t> byGlyph;
    for (qsizetype i = 0; i < ideographGlyphs.size() && i < ideographs.size(); ++i)
        if (ideographGlyphs.at(i) != 0 && !byGlyph.contains(ideographGlyphs.at(i)))
            byGlyph.insert(ideographGlyphs.at(i), ideographs.at(i).unicode());
    QHash<char16_t, char16_t> found;
    for (qsizetype i = 0; i < radicalGlyphs.size() && i < radicals.size(); ++i) {
        const auto ideograph = byGlyph.constFind(radicalGlyphs.at(i));
        if (radicalGlyphs.at(i) != 0 && ideograph != byGlyph.constEnd())
            found.insert(radicals.at(i).unicode(), *ideograph);
    }
    return *known.insert(key, found);
}

// The same for the first of `fonts` that draws the radical so.
QHash<char16_t, char16_t> ideographsForRadicals(const QList<QRawFont> &fonts)
{
    QHash<char16_t, char16_t> found;
    for (const QRawFont &font : fonts) {
        const QHash<char16_t, char16_t> &ofFont = ideographsForRadicals(font);
        for (auto it = ofFont.constBegin(); it != ofFont.constEnd(); ++it)
            if (!found.contains(it.key()))
                found.insert(it.key(), it.value());
    }
    return found;
}

// The code of a "<XXXX>" token at `at`, or -1.
int codeAt(const QByteArray &text, qsizetype at)
{
    if (at + 6 > text.size() || text.at(at) != '<' || text.at(at + 5) != '>')
        return -1;
    const QByteArray digits = text.mid(at + 1, 4);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return -1;
    return digits.toInt(nullptr, 16);
}

void writeCode(QByteArray &text, qsizetype at, char16_t code)
{
    text.replace(at + 1, 4, QByteArray::number(code, 16).toUpper().rightJustified(4, '0'));
}

// Rewrites the destinations of one map's "bfchar" and "bfrange" lines
// between `from` and `to`. A destination is a radical's code only where it
// stands for one glyph: in a bfchar pair, in a range's array, or as the
// single code of a one-glyph range (in a longer range it would start a run
// of codes). A map with a line that is none of these, or a section left
// open, is not one the writer made: it is left alone.
void mendMap(QByteArray &pdf, qsizetype from, qsizetype to, const QHash<char16_t, char16_t> &ideographs)
{
    QList<qsizetype> destinations;  // where each one-glyph destination starts
    qsizetype lineStart = from;
    bool inChars = false;
    bool inRanges = false;
    while (lineStart < to) {
        qsizetype lineEnd = pdf.indexOf('\n', lineStart);
        if (lineEnd < 0 || lineEnd > to)
            lineEnd = to;
        const QByteArray line = pdf.mid(lineStart, lineEnd - lineStart).trimmed();
        if (line.endsWith("beginbfchar") || line.endsWith("beginbfrange")) {
            if (inChars || inRanges)
                return;
            inChars = line.endsWith("beginbfchar");
            inRanges = !inChars;
        } else if (line == "endbfchar" || line == "endbfrange") {
            if (!(line == "endbfchar" ? inChars : inRanges))
                return;
            inChars = inRanges = false;
        } else if ((inChars || inRanges) && !line.isEmpty()) {
            QList<qsizetype> tokens;  // where each "<XXXX>" starts
            bool array = false;
            for (qsizetype at = lineStart; at < lineEnd; ++at) {
                if (pdf.at(at) == '[')
                    array = true;
                if (codeAt(pdf, at) >= 0)
                    tokens << at;
            }
            if (inChars && tokens.size() == 2 && !array) {
                destinations << tokens.at(1);
            } else if (inRanges && array && tokens.size() >= 3) {
                for (qsizetype i = 2; i < tokens.size(); ++i)
                    destinations << tokens.at(i);
            } else if (inRanges && !array && tokens.size() == 3) {
                if (codeAt(pdf, tokens.at(0)) == codeAt(pdf, tokens.at(1)))
                    destinations << tokens.at(2);
            } else {
                return;
            }
        }
        lineStart = lineEnd + 1;
    }
    if (inChars || inRanges)
        return;
    for (const qsizetype at : destinations) {
        const int code = codeAt(pdf, at);
        const auto ideograph = ideographs.constFind(char16_t(code));
        if (isRadical(uint(code)) && ideograph != ideographs.constEnd())
            writeCode(pdf, at, *ideograph);
    }
}

}  // namespace

QByteArray withIdeographsForRadicals(QByteArray pdf, const QHash<char16_t, char16_t> &ideographs)
{
    for (qsizetype begin = pdf.indexOf("begincmap"); begin >= 0; begin = pdf.indexOf("begincmap", begin + 1)) {
        const qsizetype end = pdf.indexOf("endcmap", begin);
        if (end < 0)
            break;
        // Only a map as the writer makes it, never bytes inside a font that
        // happen to spell the word.
        const qsizetype opening = pdf.lastIndexOf("/CIDInit /ProcSet findresource begin", begin);
        if (opening < 0 || begin - opening > 64)
            continue;
        mendMap(pdf, begin, end, ideographs);
    }
    return pdf;
}

QByteArray withIdeographsForRadicals(QByteArray pdf, const QTextDocument &sheet)
{
    if (!pdf.contains("begincmap"))
        return pdf;
    // Only the sheet's own characters, its page numbers with them: an
    // ideograph it draws, for a radical it does not.
    QSet<char16_t> drawn;
    for (const QChar c : sheet.toPlainText())
        drawn.insert(c.unicode());
    return withIdeographsForRadicals(std::move(pdf), drawn, sheetFonts(sheet));
}

QByteArray withIdeographsForRadicals(QByteArray pdf, const QSet<char16_t> &sheetText, const QList<QFont> &fonts)
{
    if (!pdf.contains("begincmap"))
        return pdf;
    QSet<char16_t> drawn = sheetText;
    for (const QChar c : pageNumberText(1, 2))
        drawn.insert(c.unicode());
    QHash<char16_t, char16_t> ideographs;
    const QHash<char16_t, char16_t> shared = ideographsForRadicals(rawFonts(fonts));
    for (auto it = shared.constBegin(); it != shared.constEnd(); ++it)
        if (drawn.contains(it.value()) && !drawn.contains(it.key()))
            ideographs.insert(it.key(), it.value());
    return withIdeographsForRadicals(pdf, ideographs);
}

}  // namespace explain
