// The mend of a PDF's text layer, on small made-up ToUnicode maps: which
// destinations it rewrites, and what it leaves byte for byte.
#include "explain/pdf_text_layer.h"

#include <QTest>

namespace {

// A map as Qt's writer makes it, with `body` between its code space and its end.
QByteArray map(const QByteArray &body)
{
    // The adjacent literals join before the + applies, so `body` lands right after
    // endcodespacerange and must bring its own final newline, or "endcmap" would run on from its
    // last line.
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           body + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

QByteArray pdf(const QByteArray &maps)
{
    // The stream length stays 99 whatever `maps` holds, and there is no cross-reference table: the
    // rows need bytes to scan, not a document to open.
    return "%PDF-1.4\n%\xC3\xA4\n1 0 obj\n<< /Length 99 >>\nstream\n" + maps + "endstream\nendobj\n%%EOF\n";
}

}  // namespace

class PdfTextLayerTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the test of the same name and then runs that test once per row.
    void mendsOneGlyphEntriesOnly_data()
    {
        // The column names and types must match the QFETCH calls below.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        // ⼈ (U+2F08) shares its glyph with 人 (U+4EBA); ⺠ (U+2EA0) with 民 (U+6C11).
        QTest::newRow("bfchar") << pdf(map("1 beginbfchar\n<0003> <2F08>\nendbfchar\n"))
                                << pdf(map("1 beginbfchar\n<0003> <4EBA>\nendbfchar\n"));
        // First and last code are equal, so the range covers one glyph and its destination can
        // change without touching another.
        QTest::newRow("one-glyph bfrange") << pdf(map("1 beginbfrange\n<0004> <0004> <2EA0>\nendbfrange\n"))
                                           << pdf(map("1 beginbfrange\n<0004> <0004> <6C11>\nendbfrange\n"));
        // An array gives each code its own destination: 0005 takes the first, 0006 the second, and
        // 0041 is not in the table.
        QTest::newRow("bfrange array") << pdf(map("1 beginbfrange\n<0005> <0006> [<2F08> <0041>]\nendbfrange\n"))
                                       << pdf(map("1 beginbfrange\n<0005> <0006> [<4EBA> <0041>]\nendbfrange\n"));
        // A single destination counts up through the range, so 0008 means 2F09. Starting from 4EBA
        // instead would turn that into 4EBB, an unrelated character.
        QTest::newRow("multi-glyph bfrange left alone")
            << pdf(map("1 beginbfrange\n<0007> <0008> <2F08>\nendbfrange\n"))
            << pdf(map("1 beginbfrange\n<0007> <0008> <2F08>\nendbfrange\n"));
        // 2F00 has no entry in the hash that the test passes in.
        QTest::newRow("radical with no ideograph left alone")
            << pdf(map("1 beginbfchar\n<0003> <2F00>\nendbfchar\n"))
            << pdf(map("1 beginbfchar\n<0003> <2F00>\nendbfchar\n"));
        // The entry itself is well formed, but no endbfchar closes it.
        QTest::newRow("section left open: malformed, left alone")
            << pdf(map("1 beginbfchar\n<0003> <2F08>\n"))
            << pdf(map("1 beginbfchar\n<0003> <2F08>\n"));
        // The first line alone would be mended; the bad second line keeps the whole section as it
        // was.
        QTest::newRow("bfchar line of three codes: malformed, left alone")
            << pdf(map("2 beginbfchar\n<0003> <2F08>\n<0004> <2EA0> <0041>\nendbfchar\n"))
            << pdf(map("2 beginbfchar\n<0003> <2F08>\n<0004> <2EA0> <0041>\nendbfchar\n"));
        // The section is sound, but the opening lines and code space that map() writes are absent.
        QTest::newRow("not the writer's map: left alone")
            << pdf("begincmap\n1 beginbfchar\n<0003> <2F08>\nendbfchar\nendcmap\n")
            << pdf("begincmap\n1 beginbfchar\n<0003> <2F08>\nendbfchar\nendcmap\n");
        // The explicit size of 44 keeps the bytes after the embedded zero, where a plain literal
        // would be cut off.
        const QByteArray noMaps = QByteArray("%PDF-1.4\n\x00\x01\xFF<2F08>\nstream\n\x80\x81\nendstream\n%%EOF", 44);
        QTest::newRow("no maps: byte for byte") << noMaps << noMaps;
    }
    void mendsOneGlyphEntriesOnly()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        const QHash<char16_t, char16_t> ideographs = {{u'\u2F08', u'\u4EBA'}, {u'\u2EA0', u'\u6C11'}};
        const QByteArray mended = explain::withIdeographsForRadicals(input, ideographs);
        QCOMPARE(mended, expected);
        // A PDF finds its objects by byte offset, so a mend must keep the length; this also holds
        // the expected rows to that.
        QCOMPARE(mended.size(), input.size());
    }
};

QTEST_GUILESS_MAIN(PdfTextLayerTests)
#include "pdf_text_layer_tests.moc"
