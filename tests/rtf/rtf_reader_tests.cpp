// The rich-text reader: each construct it understands, and malformed input
// that must neither crash nor hang nor exhaust the stack.
#include "rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Feeds RTF source strings to rtf::Read and compares what comes out with an expected string. One
// case type serves two parameterised fixtures: ReaderText flattens the document with
// rtf::PlainText, so only characters and breaks count, while ReaderFormat flattens it with
// formatted(), so run boundaries and formats count too. A last test joins random fragments and,
// having no expected text, checks properties of the output instead, with validUtf8 decoding it
// independently of the reader.
struct TextCase {
    const char *name;
    // A std::string and not a C string, because one case holds a NUL byte and others are built at
    // run time, up to several hundred thousand bytes long.
    std::string input;
    std::string text;  // PlainText of what the reader keeps
};

// GoogleTest prints a parameter through this operator when a case fails. Without it the report
// would show the raw bytes of the struct, and the case name would appear nowhere.
std::ostream &operator<<(std::ostream &out, const TextCase &c) { return out << c.name; }

class ReaderText : public testing::TestWithParam<TextCase> {};

TEST_P(ReaderText, KeepsTheText)
{
    EXPECT_EQ(rtf::PlainText(rtf::Read(GetParam().input)), GetParam().text);
}

// Needs times to be zero or more: a negative count would turn into a huge unsigned size in the
// reserve call, which then throws.
std::string repeat(const std::string &piece, int times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// \'d6\'d0 is 中 and \'ce\'c4 is 文 in code page 936.
INSTANTIATE_TEST_SUITE_P(WellFormed, ReaderText, testing::Values(
    TextCase{"PlainAscii", R"({\rtf1 Hello, world})", "Hello, world"},
    TextCase{"HeaderAndFontTable",
             R"({\rtf1\ansi\ansicpg936\deff0{\fonttbl{\f0\fnil\fcharset134 \'cb\'ce\'cc\'e5;}}\pard\f0\fs18 x\par})", "x\n"},
    TextCase{"HexPairsAreGbk", R"({\rtf1\ansi\ansicpg936 \'d6\'d0\'ce\'c4})", "中文"},
    TextCase{"HexPairsUpperCase", R"({\rtf1 \'D6\'D0})", "中"},
    TextCase{"EightBitTextIsGbk", "{\\rtf1 \xD6\xD0}", "中"},
    TextCase{"GbkEuroSign", R"({\rtf1 \'80})", "€"},
    TextCase{"ParagraphBreaks", R"({\rtf1 a\par b\par})", "a\nb\n"},
    TextCase{"EmptyParagraphs", R"({\rtf1\par\par x})", "\n\nx"},
    TextCase{"LineBreak", R"({\rtf1 a\line b})", "a\nb"},
    TextCase{"Tab", R"({\rtf1 a\tab b})", "a\tb"},
    TextCase{"DelimiterBlankIsEaten", R"({\rtf1\b  two})", " two"},
    TextCase{"WordEndsAtNonLetter", R"({\rtf1\par,})", "\n,"},
    TextCase{"DigitsAreTheParameter", R"({\rtf1\par2 x})", "\nx"},
    TextCase{"FileLineEndsIgnored", "{\\rtf1 a\r\nb\nc}", "abc"},
    TextCase{"BackslashNewlineIsPar", "{\\rtf1 a\\\nb}", "a\nb"},
    TextCase{"EscapedBracesAndBackslash", R"({\rtf1 \{a\}\\})", "{a}\\"},
    TextCase{"ControlSymbols", R"({\rtf1 a\~b\-c\_d})", "a\u00A0bc\u2011d"},
    TextCase{"NamedCharacters", R"({\rtf1 \lquote x\rquote\ldblquote y\rdblquote\emdash\endash\bullet})",
             "\u2018x\u2019\u201Cy\u201D\u2014\u2013\u2022"},
    TextCase{"UnicodeDefaultSkipsOne", R"({\rtf1\u20013?\u25991?})", "中文"},
    TextCase{"UnicodeSkipTwoHexPairs", R"({\rtf1\uc2\u20013\'d6\'d0x})", "中x"},
    TextCase{"UnicodeSkipZero", R"({\rtf1\uc0\u20013 x})", "中x"},
    TextCase{"UnicodeNegative", R"({\rtf1\u-24176?})", "\uA190"},
    TextCase{"UnicodeSurrogatePair", R"({\rtf1\u-10179?\u-8704?})", "\U0001F600"},
    TextCase{"UnicodeSkipIsScoped", R"({\rtf1{\uc2\u20013??}\u25991?x})", "中文x"},
    TextCase{"UnicodeSkipStopsAtBrace", R"({\rtf1\uc3\u20013?{x}})", "中x"},
    TextCase{"UnicodeSkipCountsControlWords", R"({\rtf1\u20013\par x})", "中x"},
    TextCase{"FontTableSkipped", R"({\rtf1{\fonttbl{\f0\fcharset134 \'cb\'ce\'cc\'e5;}{\f1 Arial;}}x})", "x"},
    TextCase{"ColourTableSkipped", R"({\rtf1{\colortbl;\red255\green0\blue0;}x})", "x"},
    TextCase{"StylesheetAndInfoSkipped", R"({\rtf1{\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}x})", "x"},
    TextCase{"IgnorableDestination", R"({\rtf1{\*\generator Writer 1.0;}x})", "x"},
    TextCase{"UnknownIgnorableWithGroups", R"({\rtf1{\*\unknown {a}{b{c}}}x})", "x"},
    TextCase{"FieldShowsResultOnly", R"({\rtf1{\field{\*\fldinst HYPERLINK "u"}{\fldrslt link}}})", "link"},
    TextCase{"BinaryDataInPicture", R"({\rtf1{\pict\bin4 a}{b}x})", "x"},
    TextCase{"BinaryDataInText", R"({\rtf1 a\bin3 xyzb})", "ab"},
    TextCase{"TableCellsAndRows", R"({\rtf1 a\cell b\cell\row c})", "a\tb\t\nc"},
    TextCase{"TextAfterDocumentIgnored", R"({\rtf1 a}b)", "a"},
    TextCase{"BareText", "plain", "plain"},
    TextCase{"Empty", "", ""}));

// The 100000-fold cases would overflow the stack of a reader that recursed once per brace. In
// HugeUnicodeSkip the closing brace ends the skip, so abc is swallowed as fallback, and x is
// dropped because it follows the document. A GBK lead byte must be followed at once by its trail
// byte: \b between the two leaves two U+FFFD, while the bad trail 0x30 costs only the lead and
// survives as the digit 0. NulBytes passes its length, 11, since a C string would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Malformed, ReaderText, testing::Values(
    TextCase{"UnclosedGroups", R"({\rtf1{\b a)", "a"},
    TextCase{"LeadingCloses", R"(}}}{\rtf1 a})", "a"},
    TextCase{"ExtraCloses", R"({\rtf1 a}}}b)", "a"},
    TextCase{"BackslashAtEnd", "{\\rtf1 a\\", "a"},
    TextCase{"HexTruncatedOneDigit", R"({\rtf1 a\'4)", "a"},
    TextCase{"HexTruncatedNoDigit", R"({\rtf1 a\')", "a"},
    TextCase{"HexNotHex", R"({\rtf1 a\'zz})", "azz"},
    TextCase{"ControlWordTruncated", R"({\rtf1 a\pa)", "a"},
    TextCase{"LoneGbkLeadByte", R"({\rtf1 \'d6})", "\uFFFD"},
    TextCase{"GbkPairSplitByControlWord", R"({\rtf1 \'d6\b\'d0})", "\uFFFD\uFFFD"},
    TextCase{"GbkBadTrailByte", R"({\rtf1 \'81\'30})", "\uFFFD0"},
    TextCase{"HugeBinary", R"({\rtf1 a\bin99999999999999999999 xyz})", "a"},
    TextCase{"NegativeBinary", R"({\rtf1 a\bin-5 b})", "ab"},
    TextCase{"HugeUnicode", R"({\rtf1 \u99999999999999999999?x})", "\uFFFDx"},
    TextCase{"HugeNegativeUnicode", R"({\rtf1 \u-99999999999999999999?x})", "\uFFFDx"},
    TextCase{"HugeUnicodeSkip", R"({\rtf1\uc99999999999999 \u20013 abc}x)", "中"},
    TextCase{"LoneHighSurrogate", R"({\rtf1\u-10179?x})", "\uFFFDx"},
    TextCase{"LoneLowSurrogate", R"({\rtf1\u-8704?x})", "\uFFFDx"},
    TextCase{"UnicodeZero", R"({\rtf1\u0?x})", "x"},
    TextCase{"StarAlone", R"({\rtf1{\*}x})", "x"},
    TextCase{"NulBytes", std::string("{\\rtf1 a\0b}", 11), "ab"},
    TextCase{"LongControlWord", "{\\rtf1 x\\" + std::string(100000, 'a') + " y}", "xy"},
    TextCase{"LongNumber", "{\\rtf1\\fs" + std::string(100000, '9') + " x}", "x"},
    TextCase{"DeepNesting", repeat("{", 100000) + "a" + repeat("}", 100000), "a"},
    TextCase{"DeepNestingUnclosed", repeat("{", 100000) + "a", "a"},
    TextCase{"DeepNestingWithFormats", repeat("{\\b\\i0 ", 100000) + "a" + repeat("}", 100000), "a"},
    TextCase{"DeepNestingInSkippedGroup",
             "{\\rtf1{\\*\\x " + repeat("{", 100000) + repeat("}", 100000) + "}b}", "b"},
    TextCase{"DeepUnclosedSkippedGroup", "{\\rtf1 a{\\fonttbl" + repeat("{\\f0 ", 100000), "a"}));

// How the runs come out: [flags]text per run, '|' after an ended paragraph;
// flags are b, i and the size in half-points when it is not the default 24.
std::string formatted(const rtf::Document &document)
{
    std::string out;
    for (const rtf::Paragraph &paragraph : document.paragraphs) {
        // A paragraph without runs adds nothing here, so an empty one shows only as its bar:
        // a\par\par gives "[]a||".
        for (const rtf::Run &run : paragraph.runs) {
            out += '[';
            if (run.bold)
                out += 'b';
            if (run.italic)
                out += 'i';
            if (run.halfPoints != 24)
                out += std::to_string(run.halfPoints);
            out += ']';
            // The text goes in unescaped, so a case whose text held a bracket or a bar could not
            // be told from the notation around it.
            out += run.text;
        }
        // The bar tells a paragraph closed by \par from text that merely stops: "[b]a|[b]b" says
        // the second paragraph was never ended.
        if (paragraph.ended)
            out += '|';
    }
    return out;
}

// A fixture of its own, because a TEST_P body runs for every suite instantiated on its fixture.
// Here the text field of a case holds the notation of formatted(), not plain text.
class ReaderFormat : public testing::TestWithParam<TextCase> {};

TEST_P(ReaderFormat, KeepsRunsAndParagraphs)
{
    EXPECT_EQ(formatted(rtf::Read(GetParam().input)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Runs, ReaderFormat, testing::Values(
    TextCase{"BoldOnOff", R"({\rtf1 a\b b\b0 c})", "[]a[b]b[]c"},
    TextCase{"BoldWithOne", R"({\rtf1\b1 x})", "[b]x"},
    TextCase{"ItalicOnOff", R"({\rtf1\i x\i0 y})", "[i]x[]y"},
    TextCase{"FontSize", R"({\rtf1\fs18 x})", "[18]x"},
    TextCase{"FontSizeZeroIsDefault", R"({\rtf1\fs18\fs0 x})", "[]x"},
    TextCase{"FontSizeHugeIsCapped", R"({\rtf1\fs99999999999999999999 x})", "[3276]x"},
    TextCase{"GroupRestoresFormat", R"({\rtf1 a{\b\fs36 b}c})", "[]a[b36]b[]c"},
    TextCase{"PlainResets", R"({\rtf1\b\i\fs36 a\plain b})", "[bi36]a[]b"},
    TextCase{"SameFormatMerges", R"({\rtf1 a{b}c})", "[]abc"},
    TextCase{"FormatCrossesParagraphs", R"({\rtf1\b a\par b})", "[b]a|[b]b"},
    TextCase{"ParagraphEndsKept", R"({\rtf1 a\par\par})", "[]a||"},
    TextCase{"LineStaysInParagraph", R"({\rtf1 a\line b})", "[]a\u2028b"},
    TextCase{"FormatOfFallbackIgnored", R"({\rtf1\u20013\b x})", "[]中x"},
    TextCase{"SkippedGroupChangesNothing", R"({\rtf1{\*\x\b}y})", "[]y"}));

bool validUtf8(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            // Reached by a continuation byte with no lead before it, such as 0x80, and by bytes
            // from 0xF8 up.
            return false;
        }
        // i + extra is the index of the last continuation byte, so it must lie below the size. A
        // three-byte lead at index 4 of a six-byte text gives 6 and is refused before the loop can
        // read past the end.
        if (i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits. For 中, E4 B8 AD, cp goes from 0x4 to 0x138 to
            // 0x4E2D.
            cp = (cp << 6) | (t & 0x3F);
        }
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

// Shuffled pieces of rich text, as a fixed-seed stand-in for the fuzzer:
// whatever comes out must be well-formed UTF-8 without control characters.
TEST(ReaderRandom, AlwaysGivesCleanUtf8)
{
    const std::string pieces[] = {"{", "}", "\\", "\\'", "d6", "d0", "\\'d6", "\\'ff", "\\u", "-10179", "-8704",
                                  "\\uc", "2", "\\bin", "3", " ", "?", "\\*", "\\fonttbl", "\\par", "\\b", "\\fs",
                                  "999999999999", "a", "\xD6", "\x80", "\\~", "\\line", "\\tab", "\0"};
    // The fixed seed makes a failure repeat on the same standard library. Another library may map
    // the same generator output to different pieces, so keep the input printed on failure.
    std::mt19937 random(20070401);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        // Lengths cycle from 1 to 60 pieces, so 3000 rounds try each length 50 times.
        const int length = 1 + round % 60;
        for (int k = 0; k < length; ++k)
            input += pieces[pick(random)];
        const std::string text = rtf::PlainText(rtf::Read(input));
        ASSERT_TRUE(validUtf8(text)) << "input: " << input;
        // The cast matters where char is signed: bytes of multi-byte characters would be negative
        // there and count as below 0x20. Tab and newline are let through because \tab, \line and
        // \par produce them.
        for (const char c : text)
            ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n') << "input: " << input;
    }
}

}  // namespace
