#pragma once

#include "fees/natural.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace fees {

// An amount of yuan held exactly, so that a computation can be shown as the
// regulation writes it (50 + 90000 x 2.5% = 2300) without the rounding of
// doubles: a decimal numerator over a small whole denominator, which stays 1
// unless a share such as one third does not end in decimals.
//
// Values come from doubles (the shortest decimal that reads back as the same
// double, so 0.1 is 0.1 and 12345.67 is 12345.67) or from whole numbers, and
// are combined by addition, subtraction, rates in thousandths and division by
// small whole numbers. Pure: no locale, no state.
class ExactAmount {
public:
    ExactAmount() = default;  // zero

    // The shortest decimal that reads back as `value`; non-finite values give zero.
    static ExactAmount FromDouble(double value);
    static ExactAmount Whole(long long value);
    // Plain decimal digits with at most one point ("9007199254740993",
    // "1337500.25"), every digit kept; none for any other text.
    static std::optional<ExactAmount> FromDecimal(std::string_view digits);
    // The double's own binary value, every digit of it (12037.499999999998181010596454143524169921875);
    // non-finite values give zero.
    static ExactAmount OfBinaryValue(double value);

    ExactAmount operator+(const ExactAmount& other) const;
    ExactAmount operator-(const ExactAmount& other) const;
    ExactAmount operator-() const;
    // value x perMille / 1000, exactly (25 is 2.5 %).
    ExactAmount TimesPerMille(int perMille) const;
    // value / divisor, exactly; divisor > 0.
    ExactAmount DividedBy(int divisor) const;
    ExactAmount Abs() const;
    // The nearest whole number; an exact half goes to the even neighbour.
    ExactAmount RoundedHalfEven() const;
    // Rounded to `decimals` decimals (2: to the fen), half away from zero.
    ExactAmount RoundedTo(int decimals) const;

    std::strong_ordering operator<=>(const ExactAmount& other) const;
    bool operator==(const ExactAmount& other) const;

    bool IsZero() const { return digits_.IsZero(); }
    bool IsWhole() const { return denominator_ == 1 && exponent_ >= 0; }
    bool IsNegative() const { return negative_; }
    // The value ends in decimals (its denominator is 1).
    bool IsDecimal() const { return denominator_ == 1; }
    // Exactly halfway between two whole numbers (50.5, -0.5).
    bool IsHalf() const;
    // Decimals after the point (0 for whole numbers); only for IsDecimal().
    int Decimals() const;

    // The decimal text: "2300", "50.5", "-0.25", with no grouping and no
    // trailing zeros; very large or very small magnitudes are written as
    // "1.5E+40". A value that does not end in decimals is written rounded
    // (half away from zero) to `roundTo` decimals.
    std::string Text(int roundTo = 2) const;
    // As Text, but never in exponent form, however many digits it takes.
    std::string PlainText(int roundTo = 2) const;

private:
    // numerator = (negative_ ? -1 : 1) * digits_ * 10^exponent_, where digits_
    // has no trailing decimal zero (or is 0).
    bool negative_ = false;
    Natural digits_;
    int exponent_ = 0;
    long long denominator_ = 1;

    void Normalize();
    std::string Written(int roundTo, bool plain) const;
};

}  // namespace fees
