#pragma once

#include <cstddef>
#include <string_view>

namespace fees {

// What reading a field's text found: the amount and where reading stopped.
struct AmountReading {
    double amount = 0;  // what ReadAmount gives
    bool number = false;  // the text starts with a number (after blanks)
    // Bytes of the text that reading took: the number with the blanks before,
    // inside and after it. text.substr(used) starts with the character that
    // ended the number ('1,000,000' -> 1, ",000,000"); used == text.size()
    // when the whole text was read. With no number at all, only the leading
    // blanks are taken ('abc' -> 0).
    std::size_t used = 0;
    // A number was there but lies beyond the double range (or is too small
    // to be represented), so it reads as 0 ('1E400').
    bool outOfRange = false;
    // With outOfRange: the number was too small rather than too large ('1E-400').
    bool tooSmall = false;
    // 16 or 8 for the '&H' and '&O' forms, else 10.
    int radix = 10;
};

// The amount that a field's text denotes (the leading-number rule).
//
// `text` is UTF-8. Reading goes:
//  1. Blanks are dropped wherever they stand: space, tab, line feed and the
//     ideographic space U+3000 ('1 000' reads as 1000).
//  2. Full-width forms typed with a Chinese input method read as their ASCII
//     counterparts: digits U+FF10..U+FF19, '＋' U+FF0B, '－' U+FF0D,
//     '．' U+FF0E and 'Ｅ'/'ｅ' U+FF25/U+FF45. Nothing else is mapped: a comma
//     of either width, '￥' or any other character ends the number.
//  3. '&H' or '&O' (either case) followed by hexadecimal or octal digits reads
//     those digits as a whole number.
//  4. Otherwise the longest prefix of the form
//        [+|-] digits [. digits] [(E|e) [+|-] digits]
//     is read as a decimal number; the rest is ignored ('12元' is 12). Either
//     run of digits around the point may be empty, but not both ('.5' is
//     0.5, '1.E2' is 100, '.' is 0). An exponent letter not followed by a
//     digit is not part of the number ('1E+' is 1).
//  5. No such prefix, or the empty text, reads as 0.
//
// Choices this rule leaves open:
//  - A number beyond the double range ('1E400', or '&H' with more than 1024
//    significant bits or rounding up to 2^1024) is treated as unreadable and
//    reads as 0. So does a non-zero decimal number too small to be
//    represented except as zero or a subnormal ('1E-400', '5E-324'). Nothing
//    is reported and nothing throws. Each byte is looked at no more than a
//    few times, so even megabytes of digits read in linear time.
//  - '&H' and '&O' numbers have no fixed width and no sign: every digit
//    counts and the value is never negative ('&HFFFF' is 65535,
//    '&HFFFFFFFF' is 4294967295). Values above 2^53 are rounded to the
//    nearest double. A sign before '&' makes the text unreadable ('-&H10' is 0).
//  - '-0' reads as negative zero; every text writer prints it as '0'.
//  - Invalid UTF-8 ends the number at the bad byte, as does an embedded NUL.
//
// Pure and locale-independent: the same text gives the same double under any
// C or C++ locale.
double ReadAmount(std::string_view text);

// ReadAmount that also tells where reading stopped; the one reader behind
// both.
AmountReading ReadLeadingAmount(std::string_view text);

}  // namespace fees
