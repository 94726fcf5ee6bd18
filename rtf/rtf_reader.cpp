/*
 * Turns RTF bytes into paragraphs of formatted runs in one forward scan, and flattens such a
 * document to plain text. The reader's loop sends each byte to group handling, escape handling or
 * the text path. Text bytes collect until a brace, control word or control symbol ends them, so
 * two-byte characters reach the decoder whole; decoded text and single code points then both pass
 * through append(), which uses the top group's format at that moment. Pending bytes must therefore
 * be flushed before a group or format changes. A fallback count and a waiting high surrogate also
 * carry over between steps.
 */
#include "rtf/rtf_reader.h"

#include "rtf/control_words.h"
#include "rtf/gbk_decoder.h"
#include "rtf/group_stack.h"

#include <algorithm>
#include <array>
#include <string>

namespace rtf {

namespace {

constexpr int kMaxHalfPoints = 3276;          // 1638 pt, beyond any word processor's list
constexpr int kMaxUnicodeSkip = 255;
constexpr long long kParameterLimit = 1'000'000'000'000LL;  // longer numbers saturate
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLineSeparator = 0x2028;

// Plain ASCII ranges, independent of the locale: a GBK byte right after a control word ends its
// name instead of joining it.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Hex digit values, -1 for every other byte: \'xx pairs are most of a
// Chinese document.
constexpr std::array<signed char, 256> kHexValues = [] {
    std::array<signed char, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 10; ++i)
        table['0' + i] = static_cast<signed char>(i);
    for (int i = 0; i < 6; ++i) {
        table['a' + i] = static_cast<signed char>(10 + i);
        table['A' + i] = static_cast<signed char>(10 + i);
    }
    return table;
}();

// The cast matters where char is signed: a byte from 0x80 up would otherwise index before the
// table.
int hexValue(char c) { return kHexValues[static_cast<unsigned char>(c)]; }

// Does not check for surrogates or values above 0x10FFFF; unicode() replaces or joins those before
// they get here. U+2011 takes the three-byte branch and becomes E2 80 91.
void appendUtf8(char32_t cp, std::string &out)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Keeps "no number" apart from zero: \b turns bold on, \b0 turns it off, and both have the value
// 0.
struct Parameter {
    bool present = false;
    long long value = 0;
};

// One pass over the input with an explicit group stack; every step moves
// forward, so the work is linear in the input.
class Reader {
public:
    // One open paragraph exists from the start, and endParagraph() adds the next, so append() can
    // rely on paragraphs.back().
    explicit Reader(std::string_view input) : m_in(input) { m_document.paragraphs.emplace_back(); }

    Document read()
    {
        while (m_pos < m_in.size()) {
            if (m_groups.top().skip) {
                skipGroup();
                continue;
            }
            const char c = m_in[m_pos++];
            switch (c) {
            case '{':
                // Flushed before the group opens, so that the bytes are appended under the group
                // they were read in. A brace also ends any fallback still to be skipped.
                flushBytes();
                m_fallback = 0;
                m_groups.open();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                escape();
                break;
            // Pending bytes are not flushed and no fallback is used up here, so a two-byte
            // character split by a line end in the file still decodes as one.
            case '\r':
            case '\n':
                break;  // line ends in the file are not text
            default:
                textByte(c);
                break;
            }
        }
        flushBytes();
        dropPendingSurrogate();
        // The paragraph left open after a final \par holds no runs and is dropped; input without
        // any text gives a document with no paragraphs.
        if (m_document.paragraphs.back().runs.empty())
            m_document.paragraphs.pop_back();
        return std::move(m_document);
    }

private:
    void closeGroup()
    {
        // Must come before close(), while the format these bytes belong to is still on top of the
        // stack.
        flushBytes();
        m_fallback = 0;
        // Whatever follows the document's outermost group is not part of it.
        if (m_groups.close() && m_groups.depth() == 0)
            m_pos = m_in.size();
    }

    // Inside a destination without text: only braces, escapes that hide a
    // brace, and \bin data matter until the group ends.
    void skipGroup()
    {
        // Counts inner braces instead of opening groups on the stack. In {\fonttbl{\f0 A;}} the
        // inner pair takes the count to 1 and back to 0, and the last brace then ends the skipped
        // group itself.
        std::size_t nested = 0;
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            if (c == '{') {
                ++nested;
            } else if (c == '}') {
                if (nested == 0) {
                    closeGroup();
                    return;
                }
                --nested;
            } else if (c == '\\' && m_pos < m_in.size()) {
                // The name and number are read even here because \bin data may contain braces,
                // which would upset the count. Any other escaped character is stepped over, so \}
                // closes nothing.
                if (isLetter(m_in[m_pos])) {
                    const std::string_view name = readName();
                    const Parameter parameter = readParameter();
                    if (name == "bin")
                        skipBinary(parameter);
                } else {
                    ++m_pos;
                }
            }
        }
    }

    void escape()
    {
        if (m_pos >= m_in.size())
            return;  // a backslash at the very end
        const char c = m_in[m_pos];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++m_pos;
        if (c == '\'') {
            hexByte();
            return;
        }
        // Escaped braces and backslashes are ordinary text bytes: they join the pending bytes and
        // can count as fallback.
        if (c == '\\' || c == '{' || c == '}') {
            textByte(c);
            return;
        }
        controlSymbol(c);
    }

    void hexByte()
    {
        if (m_in.size() - m_pos < 2) {
            m_pos = m_in.size();  // truncated escape
            return;
        }
        const int high = hexValue(m_in[m_pos]);
        const int low = hexValue(m_in[m_pos + 1]);
        // Only the backslash and quote are consumed by now, so \'zz leaves "zz" to be read as
        // text.
        if (high < 0 || low < 0)
            return;  // not an escape after all: read on from here
        m_pos += 2;
        textByte(static_cast<char>(high * 16 + low));
    }

    void controlSymbol(char c)
    {
        flushBytes();
        // A control symbol counts as one fallback character and then has no effect of its own.
        if (consumeFallback())
            return;
        switch (c) {
        case '~':
            emit(0x00A0);  // non-breaking space
            break;
        case '_':
            emit(0x2011);  // non-breaking hyphen
            break;
        // With a CR LF after the backslash, the CR ends the paragraph and the main loop ignores
        // the LF, so only one paragraph ends.
        case '\n':
        case '\r':
            endParagraph();  // a backslash before a line end is \par
            break;
        case '*':
            // An ignorable destination: this reader knows none worth showing.
            m_groups.mutableTop().skip = true;
            break;
        default:
            break;  // \- optional hyphen, \: and the rest show nothing
        }
    }

    std::string_view readName()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
            ++m_pos;
        return m_in.substr(start, m_pos - start);
    }

    // Digits after a control word, with an optional minus sign and the one
    // blank that ends the word. Too many digits saturate instead of overflowing.
    Parameter readParameter()
    {
        Parameter parameter;
        bool negative = false;
        // The minus is taken only when a digit follows; otherwise it stays in the input as text.
        if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
            parameter.present = true;
            // The cap is applied after every digit, so the product never exceeds ten times the
            // limit plus nine, which long long holds easily.
            parameter.value = std::min(parameter.value * 10 + (m_in[m_pos] - '0'), kParameterLimit);
            ++m_pos;
        }
        if (negative)
            parameter.value = -parameter.value;
        // Just one blank belongs to the word; a second one is text. For \bin this also puts m_pos
        // on the first data byte.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        return parameter;
    }

    void controlWord()
    {
        const std::string_view name = readName();
        const Parameter parameter = readParameter();
        // In "ab\b cd" this appends "ab" before bold is switched on.
        flushBytes();
        const ControlWord meaning = LookUp(name);
        // The data is skipped even when the word itself counts as fallback, or its raw bytes would
        // be parsed as RTF.
        if (meaning.word == Word::Binary) {
            skipBinary(parameter);
            consumeFallback();
            return;
        }
        if (consumeFallback())
            return;
        apply(meaning, parameter);
    }

    void apply(const ControlWord &meaning, const Parameter &parameter)
    {
        const bool on = !parameter.present || parameter.value != 0;
        switch (meaning.word) {
        case Word::Paragraph:
            endParagraph();
            break;
        case Word::Line:
            emit(kLineSeparator);
            break;
        case Word::Tab:
            emit(U'\t');
            break;
        case Word::Bold:
            m_groups.mutableTop().format.bold = on;
            break;
        case Word::Italic:
            m_groups.mutableTop().format.italic = on;
            break;
        case Word::FontSize:
            // \fs24 stores 24, that is 12 pt. A missing, zero or negative size gives the default,
            // and \fs9999 is cut to 3276 before the cast to int.
            m_groups.mutableTop().format.halfPoints =
                parameter.value > 0 ? static_cast<int>(std::min<long long>(parameter.value, kMaxHalfPoints))
                                    : kDefaultHalfPoints;
            break;
        case Word::Plain:
            // Resets only the character format; the group's unicodeSkip and skip flag stay as they
            // are.
            m_groups.mutableTop().format = CharacterFormat{};
            break;
        case Word::Unicode:
            if (parameter.present)
                unicode(parameter.value);
            break;
        case Word::UnicodeSkip:
            if (parameter.present)
                m_groups.mutableTop().unicodeSkip =
                    static_cast<int>(std::clamp<long long>(parameter.value, 0, kMaxUnicodeSkip));
            break;
        case Word::Destination:
            // Takes effect on the next turn of the main loop, which then calls skipGroup() to run
            // to the group's closing brace.
            m_groups.mutableTop().skip = true;
            break;
        case Word::Character:
            emit(meaning.character);
            break;
        case Word::Binary:
        case Word::Unknown:
            break;
        }
    }

    // \uN: N is a signed 16-bit number; a pair of surrogates makes one
    // character beyond the basic plane. Then skip the fallback characters.
    void unicode(long long value)
    {
        if (value < 0)
            value += 0x10000;
        char32_t cp = kReplacement;
        if (value >= 0 && value <= 0x10FFFF)
            cp = static_cast<char32_t>(value);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            dropPendingSurrogate();
            m_highSurrogate = cp;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            if (m_highSurrogate != 0) {
                // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                const char32_t joined = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (cp - 0xDC00);
                // Cleared before emit(), because append() would otherwise take the high half for
                // an abandoned one and write U+FFFD first.
                m_highSurrogate = 0;
                emit(joined);
            } else {
                emit(kReplacement);
            }
        } else {
            emit(cp);
        }
        // Set for a lone high surrogate too, so the fallback between the two halves is skipped
        // without reaching append(), which would break the pair.
        m_fallback = m_groups.top().unicodeSkip;
    }

    void skipBinary(const Parameter &parameter)
    {
        // A missing or negative count skips nothing, and one larger than the rest of the input
        // stops at its end.
        const auto remaining = static_cast<long long>(m_in.size() - m_pos);
        m_pos += static_cast<std::size_t>(std::clamp<long long>(parameter.value, 0, remaining));
    }

    bool consumeFallback()
    {
        if (m_fallback == 0)
            return false;
        --m_fallback;
        return true;
    }

    // A code page byte, from the text or from \'xx.
    void textByte(char c)
    {
        if (consumeFallback())
            return;
        // Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and
        // be discarded as control characters.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            return;  // control characters are not text
        m_bytes.push_back(c);
    }

    void flushBytes()
    {
        // More than a shortcut: appending an empty string would drop a high surrogate just before
        // the control word that brings its low half, and could add an empty run.
        if (m_bytes.empty())
            return;
        m_decoded.clear();
        m_decoder.decode(m_bytes, m_decoded);
        m_bytes.clear();
        append(m_decoded);
    }

    void emit(char32_t cp)
    {
        if (cp < 0x20 && cp != U'\t')
            return;
        m_decoded.clear();
        appendUtf8(cp, m_decoded);
        append(m_decoded);
    }

    void append(std::string_view utf8)
    {
        // Comes first so that the U+FFFD for an abandoned surrogate lands ahead of the new text.
        dropPendingSurrogate();
        const CharacterFormat &format = m_groups.top().format;
        Paragraph &paragraph = m_document.paragraphs.back();
        // Text whose format equals the last run's extends that run, so {\b a}{\b b} yields a
        // single bold run "ab".
        if (paragraph.runs.empty() || paragraph.runs.back().bold != format.bold ||
            paragraph.runs.back().italic != format.italic || paragraph.runs.back().halfPoints != format.halfPoints)
            paragraph.runs.push_back(Run{{}, format.bold, format.italic, format.halfPoints});
        paragraph.runs.back().text.append(utf8);
    }

    void endParagraph()
    {
        // Done while the old paragraph is still the last one, so the replacement character stays
        // in it.
        dropPendingSurrogate();
        m_document.paragraphs.back().ended = true;
        m_document.paragraphs.emplace_back();
    }

    // A high surrogate that no low one follows stands for nothing readable.
    void dropPendingSurrogate()
    {
        if (m_highSurrogate == 0)
            return;
        // append() calls back into this function, so the surrogate must be cleared first or the
        // two would recurse without end.
        m_highSurrogate = 0;
        // A literal rather than emit(): the calling append() may still hold a view of m_decoded,
        // which emit() would overwrite.
        append("\xEF\xBF\xBD");
    }

    // A view, not a copy: the input must outlive the reader.
    std::string_view m_in;
    // Next unread byte. It never passes m_in.size(), so subtracting it from the size cannot wrap.
    std::size_t m_pos = 0;
    GroupStack m_groups;
    int m_fallback = 0;            // fallback characters still to skip after \uN
    char32_t m_highSurrogate = 0;  // waiting for its low half
    std::string m_bytes;           // code page bytes not yet decoded
    // Scratch space shared by flushBytes() and emit(), valid only until either runs again.
    std::string m_decoded;
    GbkDecoder m_decoder;
    Document m_document;
};

}  // namespace

Document Read(std::string_view input)
{
    return Reader(input).read();
}

std::string PlainText(const Document &document)
{
    static constexpr std::string_view kLineSeparatorUtf8 = "\xE2\x80\xA8";
    std::string text;
    for (const Paragraph &paragraph : document.paragraphs) {
        for (const Run &run : paragraph.runs) {
            std::string_view rest = run.text;
            // Turns each U+2028 that \line left in a run into a newline: for "a", separator, "b"
            // it copies "a", adds the newline, drops four bytes and leaves "b" for the append
            // below.
            for (std::size_t at = rest.find(kLineSeparatorUtf8); at != std::string_view::npos;
                 at = rest.find(kLineSeparatorUtf8)) {
                text.append(rest.substr(0, at));
                text.push_back('\n');
                rest.remove_prefix(at + kLineSeparatorUtf8.size());
            }
            text.append(rest);
        }
        // Only paragraphs closed in the input add a newline, so trailing text without \par gets
        // none.
        if (paragraph.ended)
            text.push_back('\n');
    }
    return text;
}

}  // namespace rtf
