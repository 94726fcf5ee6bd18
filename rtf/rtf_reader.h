#pragma once

#include "rtf/rtf_document.h"

#include <string_view>

namespace rtf {

// Reads rich text in code page 936: \'xx byte pairs and 8-bit text are GBK,
// \uN (with \ucN fallback skipping) is Unicode. Keeps \par, \line, \tab, \b,
// \i and \fs; skips font and colour tables, pictures and other destinations,
// ignorable destinations (\*) and \bin data.
//
// Any input is accepted: unbalanced braces, truncated escapes, oversized
// numbers and arbitrarily deep nesting give a best-effort document. Time and
// memory are linear in the input, and nothing recurses.
Document Read(std::string_view input);

}  // namespace rtf
