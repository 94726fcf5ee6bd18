#include "rtf/gbk_decoder.h"

#include <cerrno>
#include <iconv.h>

namespace rtf {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

bool isAscii(std::string_view bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

GbkDecoder::~GbkDecoder()
{
    if (m_opened && m_converter != kNoConverter)
        iconv_close(static_cast<iconv_t>(m_converter));
}

void GbkDecoder::decode(std::string_view bytes, std::string &out)
{
    // GBK keeps ASCII as it is; most runs between control words are ASCII.
    if (isAscii(bytes)) {
        out.append(bytes);
        return;
    }
    if (!m_opened) {
        m_converter = iconv_open("UTF-8", "GBK");
        m_opened = true;
    }
    if (m_converter == kNoConverter) {
        for (const char c : bytes) {
            if (static_cast<unsigned char>(c) < 0x80)
                out.push_back(c);
            else
                out.append(kReplacement);
        }
        return;
    }

    const auto cd = static_cast<iconv_t>(m_converter);
    // A GBK byte never yields more than three bytes of UTF-8.
    const std::size_t start = out.size();
    out.resize(start + 3 * bytes.size() + 4);
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = bytes.size();
    char *dst = out.data() + start;
    std::size_t dstLeft = out.size() - start;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            // Cannot happen with the size above; stop rather than loop.
            break;
        }
        // EILSEQ (no such character) or EINVAL (lead byte at the end): mark it
        // and go on with the next byte, so one bad pair costs one character.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (dstLeft < kReplacement.size())
            break;
        for (const char c : kReplacement)
            *dst++ = c;
        dstLeft -= kReplacement.size();
        ++in;
        --inLeft;
    }
    out.resize(out.size() - dstLeft);
}

}  // namespace rtf
