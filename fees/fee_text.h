#pragma once

#include <string>

namespace fees {

// The plain text of a number, used for every single-number result and for
// echoing an amount into its field: up to 15 significant digits, no digit
// grouping, trailing zeros and a bare point dropped, a leading '-' for
// negatives and no sign otherwise (7400 -> "7400", 12345.6 -> "12345.6").
// Magnitudes of 10^15 and more, and magnitudes below 10^-4, are written in
// exponent form: "1E+15", "1.5E-05" (exponent sign always, at least two
// exponent digits). The exponent is chosen after rounding to 15 digits, so
// 999999999999999.9 gives "1E+15". Negative zero gives "0". Infinities give
// "INF" or "-INF" and NaN gives "NAN"; no amount read by ReadAmount or fee
// computed from one is ever such a value.
std::string NumberText(double value);

// NumberText with one leading blank in place of a sign when the value is not
// negative (50 -> " 50", -50 -> "-50", -0 -> " 0").
std::string BlankedNumberText(double value);

// The text of a computed fee range: BlankedNumberText(low) + "--" +
// BlankedNumberText(high), with blanks trimmed from both ends only, so
// (50, 300) gives "50-- 300" with one blank after the hyphens.
std::string RangeText(double low, double high);

}  // namespace fees
