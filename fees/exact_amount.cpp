#include "fees/exact_amount.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fees {
namespace {

// Brings a and b (value = digits x 10^exponent) to the smaller exponent.
int Align(Natural& a, int exponentA, Natural& b, int exponentB)
{
    const int common = std::min(exponentA, exponentB);
    a = a.TimesPowerOfTen(exponentA - common);
    b = b.TimesPowerOfTen(exponentB - common);
    return common;
}

// `value` without its last `dropped` digits; `up` tells whether the first
// digit dropped is 5 or more.
Natural DroppingDigits(const Natural& value, int dropped, bool& up)
{
    Natural rest;
    const Natural kept = value.DividedByPowerOfTen(dropped, rest);
    up = rest >= Natural::Of(5).TimesPowerOfTen(dropped - 1);
    return kept;
}

constexpr int kPlainDigitsLimit = 40;

}  // namespace

ExactAmount ExactAmount::FromDouble(double value)
{
    ExactAmount amount;
    if (!std::isfinite(value) || value == 0)
        return amount;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // "[-]d[.ddd]e(+|-)dd"
    std::size_t i = 0;
    if (text[i] == '-') {
        amount.negative_ = true;
        ++i;
    }
    int fractionDigits = 0;
    bool afterPoint = false;
    std::uint64_t digits = 0;  // at most 17 significant digits
    for (; text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (afterPoint)
            ++fractionDigits;
    }
    amount.digits_ = Natural::Of(digits);
    ++i;
    const bool negativeExponent = text[i] == '-';
    int exponent = 0;
    std::from_chars(text.data() + i + 1, text.data() + text.size(), exponent);
    amount.exponent_ = (negativeExponent ? -exponent : exponent) - fractionDigits;
    amount.Normalize();
    return amount;
}

std::optional<ExactAmount> ExactAmount::FromDecimal(std::string_view digits)
{
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !allDigits(whole) || !allDigits(fraction)
        || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    ExactAmount amount;
    amount.digits_ = Natural::FromDigits(std::string(whole).append(fraction));
    amount.exponent_ = -static_cast<int>(fraction.size());
    amount.Normalize();
    return amount;
}

ExactAmount ExactAmount::OfBinaryValue(double value)
{
    ExactAmount amount;
    if (!std::isfinite(value) || value == 0)
        return amount;
    // value = mantissa x 2^exponent with a whole 53-bit mantissa.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    // The mantissa's trailing zero bits go first: a whole fee or a half is
    // then a small number times a small power of two, rather than a
    // 50-digit product with powers of five that strips its zeros again.
    const int zeroBits = std::countr_zero(mantissa);
    mantissa >>= zeroBits;
    exponent += zeroBits;
    amount.negative_ = value < 0;
    amount.digits_ = Natural::Of(mantissa);
    // 2^-k = 5^k x 10^-k. The powers go in as large steps as a digit times
    // the factor, plus the carry, leaves room for in 64 bits: 9 x 2^59 and
    // 9 x 5^25 stay below 2^64 with any carry below the factor.
    constexpr int kTwoStep = 59;
    constexpr int kFiveStep = 25;
    while (exponent > 0) {
        const int step = exponent < kTwoStep ? exponent : kTwoStep;
        amount.digits_ = amount.digits_.Times(std::uint64_t{1} << step);
        exponent -= step;
    }
    while (exponent < 0) {
        const int step = -exponent < kFiveStep ? -exponent : kFiveStep;
        std::uint64_t power = 1;
        for (int i = 0; i < step; ++i)
            power *= 5;
        amount.digits_ = amount.digits_.Times(power);
        amount.exponent_ -= step;
        exponent += step;
    }
    amount.Normalize();
    return amount;
}

ExactAmount ExactAmount::Whole(long long value)
{
    ExactAmount amount;
    amount.negative_ = value < 0;
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    amount.digits_ = Natural::Of(magnitude);
    amount.Normalize();
    return amount;
}

void ExactAmount::Normalize()
{
    // A decimal, nearly every value: only its trailing zeros to strip.
    if (denominator_ == 1 && !digits_.IsZero()) {
        exponent_ += digits_.StripTrailingZeros();
        return;
    }
    // Factors 2 and 5 of the denominator become decimals; other factors that
    // divide the numerator cancel.
    for (const int factor : {2, 5}) {
        while (denominator_ % factor == 0) {
            denominator_ /= factor;
            digits_ = digits_.Times(factor == 2 ? 5 : 2);
            --exponent_;
        }
    }
    for (long long factor = 3; factor <= denominator_; factor += 2) {
        while (denominator_ % factor == 0) {
            std::uint64_t remainder = 0;
            const Natural quotient = digits_.DividedBy(static_cast<std::uint64_t>(factor), remainder);
            if (remainder != 0)
                break;
            digits_ = quotient;
            denominator_ /= factor;
        }
    }
    if (digits_.IsZero()) {
        negative_ = false;
        exponent_ = 0;
        denominator_ = 1;
        return;
    }
    exponent_ += digits_.StripTrailingZeros();
}

ExactAmount ExactAmount::operator+(const ExactAmount& other) const
{
    // Decimals below 10^38 once aligned, nearly every sum a fee takes: in
    // 128 bits, without scaling and copying whole numbers.
    if (denominator_ == 1 && other.denominator_ == 1) {
        const int common = std::min(exponent_, other.exponent_);
        unsigned __int128 a = 0;
        unsigned __int128 b = 0;
        if (digits_.ScaledBelowLimit(exponent_ - common, a) && other.digits_.ScaledBelowLimit(other.exponent_ - common, b)) {
            ExactAmount sum;
            sum.exponent_ = common;
            unsigned __int128 magnitude = 0;  // below 2 x 10^38 < 2^128
            if (negative_ == other.negative_) {
                magnitude = a + b;
                sum.negative_ = negative_;
            } else if (a >= b) {
                magnitude = a - b;
                sum.negative_ = negative_;
            } else {
                magnitude = b - a;
                sum.negative_ = other.negative_;
            }
            if (Natural::BelowLimit(magnitude, sum.digits_)) {
                sum.Normalize();
                return sum;
            }
        }
    }
    // a/p + b/q = (a q + b p) / (p q)
    Natural a = digits_.Times(static_cast<std::uint64_t>(other.denominator_));
    Natural b = other.digits_.Times(static_cast<std::uint64_t>(denominator_));
    ExactAmount sum;
    sum.exponent_ = Align(a, exponent_, b, other.exponent_);
    sum.denominator_ = denominator_ * other.denominator_;
    if (negative_ == other.negative_) {
        sum.digits_ = a + b;
        sum.negative_ = negative_;
    } else if (a >= b) {
        sum.digits_ = a - b;
        sum.negative_ = negative_;
    } else {
        sum.digits_ = b - a;
        sum.negative_ = other.negative_;
    }
    sum.Normalize();
    return sum;
}

ExactAmount ExactAmount::operator-() const
{
    ExactAmount negated = *this;
    if (!negated.IsZero())
        negated.negative_ = !negative_;
    return negated;
}

ExactAmount ExactAmount::operator-(const ExactAmount& other) const { return *this + (-other); }

ExactAmount ExactAmount::TimesPerMille(int perMille) const
{
    ExactAmount product = *this;
    if (perMille < 0) {
        product.negative_ = !product.negative_;
        perMille = -perMille;
    }
    product.digits_ = digits_.Times(static_cast<std::uint64_t>(perMille));
    product.exponent_ -= 3;
    product.Normalize();
    return product;
}

ExactAmount ExactAmount::DividedBy(int divisor) const
{
    ExactAmount quotient = *this;
    quotient.denominator_ *= divisor;
    quotient.Normalize();
    return quotient;
}

ExactAmount ExactAmount::Abs() const
{
    ExactAmount magnitude = *this;
    magnitude.negative_ = false;
    return magnitude;
}

ExactAmount ExactAmount::RoundedTo(int decimals) const
{
    if (IsZero())
        return *this;
    ExactAmount rounded;
    rounded.negative_ = negative_;
    // |value| x 10^decimals, split into its whole part and the rest.
    const int shift = exponent_ + decimals;
    Natural scaled;  // whole part of digits x 10^shift / denominator
    bool up = false;
    const auto denominator = static_cast<std::uint64_t>(denominator_);
    std::uint64_t remainder = 0;
    if (shift >= 0) {
        scaled = digits_.TimesPowerOfTen(shift).DividedBy(denominator, remainder);
        up = 2 * static_cast<unsigned __int128>(remainder) >= denominator && remainder != 0;
    } else {
        // The first dropped digit decides; with a denominator other than 1
        // the value is never exactly halfway.
        scaled = DroppingDigits(digits_.DividedBy(denominator, remainder), -shift, up);
    }
    if (up)
        scaled = scaled + Natural::Of(1);
    rounded.digits_ = scaled;
    rounded.exponent_ = -decimals;
    rounded.Normalize();
    return rounded;
}

ExactAmount ExactAmount::RoundedHalfEven() const
{
    if (denominator_ == 1) {
        // A decimal: its whole part, and one more where the dropped digits
        // are above half, or exactly half with an odd whole part.
        if (IsZero() || exponent_ >= 0)
            return *this;
        Natural dropped;
        ExactAmount rounded;
        rounded.negative_ = negative_;
        rounded.digits_ = digits_.DividedByPowerOfTen(-exponent_, dropped);
        const std::strong_ordering half = dropped <=> Natural::Of(5).TimesPowerOfTen(-exponent_ - 1);
        if (half > 0 || (half == 0 && rounded.digits_.LastDigit() % 2 != 0))
            rounded.digits_ = rounded.digits_ + Natural::Of(1);
        rounded.Normalize();
        return rounded;
    }
    // A fraction in lowest terms whose denominator keeps a factor other than
    // 2 and 5 is never exactly halfway: the nearest whole number is the one.
    const ExactAmount nearest = Abs().RoundedTo(0);
    return negative_ ? -nearest : nearest;
}

std::strong_ordering ExactAmount::operator<=>(const ExactAmount& other) const
{
    // Decimals, the common case: the signs, then the digits brought to one
    // exponent, decide without forming the difference.
    if (denominator_ == 1 && other.denominator_ == 1) {
        if (IsZero() || other.IsZero() || negative_ != other.negative_) {
            const int self = IsZero() ? 0 : (negative_ ? -1 : 1);
            const int that = other.IsZero() ? 0 : (other.negative_ ? -1 : 1);
            return self <=> that;
        }
        const int common = std::min(exponent_, other.exponent_);
        unsigned __int128 small = 0;
        unsigned __int128 otherSmall = 0;
        if (digits_.ScaledBelowLimit(exponent_ - common, small)
            && other.digits_.ScaledBelowLimit(other.exponent_ - common, otherSmall))
            return negative_ ? otherSmall <=> small : small <=> otherSmall;
        Natural a = digits_;
        Natural b = other.digits_;
        Align(a, exponent_, b, other.exponent_);
        return negative_ ? b <=> a : a <=> b;
    }
    const ExactAmount difference = *this - other;
    if (difference.IsZero())
        return std::strong_ordering::equal;
    return difference.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
}

bool ExactAmount::operator==(const ExactAmount& other) const { return (*this <=> other) == 0; }

bool ExactAmount::IsHalf() const { return denominator_ == 1 && exponent_ == -1 && digits_.LastDigit() == 5; }

int ExactAmount::Decimals() const { return IsZero() || exponent_ >= 0 ? 0 : -exponent_; }

std::string ExactAmount::Text(int roundTo) const { return Written(roundTo, false); }

std::string ExactAmount::PlainText(int roundTo) const { return Written(roundTo, true); }

std::string ExactAmount::Written(int roundTo, bool plain) const
{
    if (IsZero())
        return "0";
    Natural value = digits_;
    int exponent = exponent_;
    if (denominator_ != 1) {
        // digits x 10^exponent / denominator to `roundTo` decimals, half away
        // from zero. The denominator has no factor 2 or 5 left, so the value is
        // never exactly halfway between two neighbours.
        const auto denominator = static_cast<std::uint64_t>(denominator_);
        const int shift = exponent + roundTo;
        std::uint64_t remainder = 0;
        bool up = false;
        if (shift >= 0) {
            value = value.TimesPowerOfTen(shift).DividedBy(denominator, remainder);
            up = 2 * static_cast<unsigned __int128>(remainder) > denominator;
        } else {
            // floor(d / (den x 10^s)) is floor(d / den) without its last s digits.
            value = DroppingDigits(value.DividedBy(denominator, remainder), -shift, up);
        }
        if (up)
            value = value + Natural::Of(1);
        exponent = -roundTo;
        if (value.IsZero())
            return "0";
        exponent += value.StripTrailingZeros();
    }
    const std::string digits = value.Digits();

    // One text, sized once: a batch writes two or three of these a row.
    std::string text;
    const int count = static_cast<int>(digits.size());
    const int pointAt = count + exponent;  // digits before the point
    const int plainLength = std::max(pointAt, 1) + std::max(-exponent, 0);
    if (!plain && plainLength > kPlainDigitsLimit) {
        text = negative_ ? "-" : "";
        text += digits.substr(0, 1);
        if (count > 1)
            text += "." + digits.substr(1);
        const int power = pointAt - 1;
        text += power < 0 ? "E-" : "E+";
        text += std::to_string(power < 0 ? -power : power);
        return text;
    }
    text.reserve(static_cast<std::size_t>(plainLength) + 2);
    if (negative_)
        text += '-';
    const auto size = [](int n) { return static_cast<std::size_t>(n); };
    if (pointAt <= 0) {
        text += "0.";
        text.append(size(-pointAt), '0');
        text += digits;
    } else if (exponent >= 0) {
        text += digits;
        text.append(size(exponent), '0');
    } else {
        text.append(digits, 0, size(pointAt));
        text += '.';
        text.append(digits, size(pointAt));
    }
    return text;
}

}  // namespace fees
