#pragma once

#include <string_view>

namespace rtf {

// What a control word means to the reader; every word not listed is ignored.
enum class Word {
    Unknown,
    Paragraph,     // \par, \sect, \page, \row: end the paragraph
    Line,          // \line: break the line inside the paragraph
    Tab,           // \tab, \cell
    Bold,          // \b, \b0
    Italic,        // \i, \i0
    FontSize,      // \fsN, half-points
    Plain,         // \plain: character formatting back to defaults
    Unicode,       // \uN
    UnicodeSkip,   // \ucN
    Binary,        // \binN: N raw bytes follow
    Destination,   // starts a group whose content is not text (tables, pictures, ...)
    Character,     // a named character such as \emdash; see character()
};

struct ControlWord {
    Word word = Word::Unknown;
    char32_t character = 0;  // for Word::Character
};

ControlWord LookUp(std::string_view name);

}  // namespace rtf
