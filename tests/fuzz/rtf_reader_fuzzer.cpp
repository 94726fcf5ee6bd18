// Feeds arbitrary bytes to the rich-text reader and checks what must hold for
// every input: the reader returns (AddressSanitizer and the fuzzer's time and
// memory limits catch overruns, recursion and runaway work), the text is
// valid UTF-8 without control characters other than tab, sizes stay in range,
// only the last paragraph is left open and no run is empty.
#include "rtf/rtf_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Valid UTF-8 (shortest forms, no surrogates, nothing beyond U+10FFFF)
// without control characters but tab and, where allowed, line feed.
bool IsCleanUtf8(std::string_view text, bool lineFeeds)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 && lead != '\t' && !(lineFeeds && lead == '\n'))
                return false;
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < smallest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const rtf::Document document = rtf::Read(input);

    std::size_t textSize = 0;
    for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
        const rtf::Paragraph& paragraph = document.paragraphs[p];
        Check(paragraph.ended || p + 1 == document.paragraphs.size());
        Check(paragraph.ended || !paragraph.runs.empty());
        for (const rtf::Run& run : paragraph.runs) {
            Check(!run.text.empty());
            Check(run.halfPoints >= 1 && run.halfPoints <= 3276);
            Check(IsCleanUtf8(run.text, false));
            textSize += run.text.size();
        }
    }
    // No input byte yields more than three bytes of text (one GBK byte can
    // become U+20AC or U+FFFD), and a paragraph end takes two bytes at least.
    Check(textSize <= 3 * size);
    Check(document.paragraphs.size() <= size / 2 + 1);

    Check(IsCleanUtf8(rtf::PlainText(document), true));
    return 0;
}
