#pragma once

#include <string>
#include <string_view>

namespace rtf {

// Turns code page 936 (GBK) bytes into UTF-8 with glibc's iconv, which does
// not depend on the locale. Bytes that form no character become U+FFFD.
class GbkDecoder {
public:
    GbkDecoder() = default;
    ~GbkDecoder();
    GbkDecoder(const GbkDecoder &) = delete;
    GbkDecoder &operator=(const GbkDecoder &) = delete;

    // Appends the UTF-8 form of `bytes` to `out`. A character must not be
    // split across two calls: a lone lead byte at the end decodes as U+FFFD.
    void decode(std::string_view bytes, std::string &out);

private:
    void *m_converter = nullptr;  // iconv_t, opened on first non-ASCII input
    bool m_opened = false;
};

}  // namespace rtf
