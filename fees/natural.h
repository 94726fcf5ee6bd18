#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fees {

// A whole number of any size, zero or more: the decimal digits of an exact
// amount. Below 10^38, which covers every amount, rate product and fee a
// court meets, the value is held in 128 bits and combined without
// allocating; from 10^38 on it is held in base-10^19 limbs, so that a
// product of a double's mantissa and a power of five (the exact value of a
// double's fraction, some 50 digits) still takes a few machine steps per
// operation. Each value has one form, so equal values compare equal.
class Natural {
public:
    Natural() = default;  // zero
    static Natural Of(std::uint64_t value);
    // Decimal digits, leading zeros allowed; "" is zero.
    static Natural FromDigits(std::string_view digits);

    bool IsZero() const { return big_.empty() && small_ == 0; }
    // The decimal digits without leading zeros; "" for zero.
    std::string Digits() const;
    int LastDigit() const;
    // Removes the trailing decimal zeros and returns how many there were.
    int StripTrailingZeros();

    Natural operator+(const Natural& other) const;
    // *this - other, for *this >= other.
    Natural operator-(const Natural& other) const;
    Natural Times(std::uint64_t factor) const;
    Natural TimesPowerOfTen(int power) const;
    // *this / divisor, the remainder in `remainder`; divisor > 0.
    Natural DividedBy(std::uint64_t divisor, std::uint64_t& remainder) const;
    // *this / 10^power, the remainder in `remainder`.
    Natural DividedByPowerOfTen(int power, Natural& remainder) const;

    std::strong_ordering operator<=>(const Natural& other) const;
    bool operator==(const Natural& other) const { return small_ == other.small_ && big_ == other.big_; }

    // The held-in-128-bits form, for an exact amount's sums and comparisons
    // of decimals, which would otherwise scale and copy whole numbers for
    // each: this value x 10^power (power >= 0), where it is below 10^38;
    // false from there on.
    bool ScaledBelowLimit(int power, unsigned __int128& scaled) const;
    // A value below 10^38; false (and zero) from there on.
    static bool BelowLimit(unsigned __int128 value, Natural& number);

private:
    unsigned __int128 small_ = 0;  // the value, below 10^38 (big_ empty)
    // From 10^38 on: the value's base-10^19 limbs, least significant first,
    // three or more with the top one not zero (small_ 0).
    std::vector<std::uint64_t> big_;

    std::vector<std::uint64_t> Limbs() const;
    static Natural FromLimbs(std::vector<std::uint64_t> limbs);
};

}  // namespace fees
