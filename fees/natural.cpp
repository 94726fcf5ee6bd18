/*
 * Does exact arithmetic on whole numbers of any size from zero up. A value below 10^38 sits in the
 * 128-bit small_ with big_ empty; a larger one sits in big_ as base-10^19 limbs, lowest first,
 * with a non-zero top limb. Most operations try the 128-bit form first and fall back to limbs when
 * the result would reach 10^38. Limb results go through FromLimbs, which restores the one
 * permitted form, and comparison depends on each value having just that form.
 */
#include "fees/natural.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace fees {
namespace {

using u128 = unsigned __int128;
using Limbs = std::vector<std::uint64_t>;

// 10^38 is the largest power of ten that 128 bits hold, as 2^128 is about 3.4 x 10^38.
constexpr int kSmallDigits = 38;
// 10^19 is the largest power of ten below 2^64 (about 1.84 x 10^19), so a limb carries 19 whole
// digits, but the sum of two limbs may need more than 64 bits.
constexpr int kLimbDigits = 19;
constexpr std::uint64_t kLimb = 10'000'000'000'000'000'000ULL;  // 10^19

constexpr std::array<u128, kSmallDigits + 1> PowersOfTen()
{
    std::array<u128, kSmallDigits + 1> powers{};
    u128 power = 1;
    for (int i = 0; i <= kSmallDigits; ++i) {
        powers[static_cast<std::size_t>(i)] = power;
        // After 10^38 is stored, the last multiplication wraps around; this is defined for an
        // unsigned type and the result is not used.
        power *= 10;
    }
    return powers;
}

constexpr std::array<u128, kSmallDigits + 1> kPowersOfTen = PowersOfTen();
constexpr u128 kSmallLimit = kPowersOfTen[kSmallDigits];  // 10^38 = kLimb^2: the first value held in limbs

// `power` must be 0 to 19: 10^20 would be cut off by the cast.
std::uint64_t PowerOfTen(int power) { return static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(power)]); }

bool FitsSixtyFour(u128 value) { return value <= std::numeric_limits<std::uint64_t>::max(); }

// The limbs of a value below 10^38 (none for zero).
Limbs SmallLimbs(u128 value)
{
    Limbs limbs;
    if (value == 0)
        return limbs;
    limbs.push_back(static_cast<std::uint64_t>(value % kLimb));
    // The quotient is below 10^19 because the value is below 10^38, so two limbs are enough.
    if (const auto high = static_cast<std::uint64_t>(value / kLimb); high != 0)
        limbs.push_back(high);
    return limbs;
}

// `value`'s digits, written before the end of `end`: all 19 with leading
// zeros where `padded`.
char* WriteLimb(std::uint64_t value, char* end, bool padded)
{
    char* at = end;
    // Division yields the last digit first, so the text grows backwards from `end`. Unpadded, 42
    // gives "42" and zero gives nothing at all.
    for (int i = 0; i < kLimbDigits && (padded || value != 0); ++i) {
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return at;
}

std::uint64_t ParseDigits(std::string_view digits)
{
    // Takes at most 19 characters, all digits; 19 nines still fit 64 bits.
    std::uint64_t value = 0;
    for (const char c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return value;
}

// limbs x factor, in place.
void MultiplyLimbs(Limbs& limbs, std::uint64_t factor)
{
    // The carry stays below `factor`, so each product plus carry is below 10^19 x 2^64 and fits
    // 128 bits.
    u128 carry = 0;
    for (std::uint64_t& limb : limbs) {
        const u128 product = static_cast<u128>(limb) * factor + carry;
        limb = static_cast<std::uint64_t>(product % kLimb);
        carry = product / kLimb;
    }
    // A factor may itself exceed 10^19, so the last carry can fill two more limbs.
    for (; carry != 0; carry /= kLimb)
        limbs.push_back(static_cast<std::uint64_t>(carry % kLimb));
}

// limbs / divisor, in place; returns the remainder.
std::uint64_t DivideLimbs(Limbs& limbs, std::uint64_t divisor)
{
    // `rest` stays below the divisor, so each quotient is below 10^19 and is a valid limb. The
    // divisor must not be zero. The top limb may become zero, which FromLimbs trims.
    u128 rest = 0;
    for (std::size_t i = limbs.size(); i-- > 0;) {
        const u128 current = rest * kLimb + limbs[i];
        limbs[i] = static_cast<std::uint64_t>(current / divisor);
        rest = current % divisor;
    }
    return static_cast<std::uint64_t>(rest);
}

}  // namespace

bool Natural::ScaledBelowLimit(int power, u128& scaled) const
{
    if (!big_.empty() || power < 0 || power > kSmallDigits)
        return false;
    if (power == 0) {
        scaled = small_;
        return true;
    }
    const u128 scale = kPowersOfTen[static_cast<std::size_t>(power)];
    u128 product = 0;
    // Within 64 bits times at most 10^19 the product cannot overflow 128 bits.
    const bool fits = FitsSixtyFour(small_) && power <= kLimbDigits
                          ? (product = static_cast<u128>(static_cast<std::uint64_t>(small_))
                                       * static_cast<std::uint64_t>(scale),
                             true)
                          : !__builtin_mul_overflow(small_, scale, &product);
    // A product can fit 128 bits and still be too large for small_: 2 with power 38 gives 2 x
    // 10^38. `scaled` is left untouched when the answer is false.
    if (!fits || product >= kSmallLimit)
        return false;
    scaled = product;
    return true;
}

bool Natural::BelowLimit(u128 value, Natural& number)
{
    // Cleared first, so `number` is zero when the value is refused.
    number = {};
    if (value >= kSmallLimit)
        return false;
    number.small_ = value;
    return true;
}

Natural Natural::Of(std::uint64_t value)
{
    Natural number;
    number.small_ = value;
    return number;
}

Limbs Natural::Limbs() const { return big_.empty() ? SmallLimbs(small_) : big_; }

// Inside the class the plain name Limbs means the method, so the vector type needs its namespace.
Natural Natural::FromLimbs(fees::Limbs limbs)
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
    Natural number;
    // Two limbs are always below 10^38 and must go to small_, top limb first: {5, 3} becomes 3 x
    // 10^19 + 5.
    if (limbs.size() <= 2) {
        for (std::size_t i = limbs.size(); i-- > 0;)
            number.small_ = number.small_ * kLimb + limbs[i];
        return number;
    }
    number.big_ = std::move(limbs);
    return number;
}

Natural Natural::FromDigits(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return {};
    digits.remove_prefix(first);
    fees::Limbs limbs;
    while (!digits.empty()) {
        // Limbs are cut from the right, so only the last one cut, the top limb, can be shorter
        // than 19 digits.
        const std::size_t take = std::min<std::size_t>(digits.size(), kLimbDigits);
        limbs.push_back(ParseDigits(digits.substr(digits.size() - take)));
        digits.remove_suffix(take);
    }
    return FromLimbs(std::move(limbs));
}

// Zero gives an empty text, not "0"; FromDigits reads an empty text back as zero.
std::string Natural::Digits() const
{
    if (big_.empty()) {
        // Below 10^38: at most two limbs, written in place without a list
        // of them (a batch writes a dozen amounts a row).
        if (small_ == 0)
            return {};
        char buffer[2 * kLimbDigits];
        char* const end = buffer + sizeof buffer;
        const bool oneLimb = small_ < kLimb;
        const auto low = static_cast<std::uint64_t>(oneLimb ? small_ : small_ % kLimb);
        const auto high = static_cast<std::uint64_t>(oneLimb ? 0 : small_ / kLimb);
        // The low limb keeps its leading zeros only when a high limb stands before it: 10^19 + 5
        // must give 1, eighteen zeros and 5.
        char* begin = WriteLimb(low, end, high != 0);
        if (high != 0)
            begin = WriteLimb(high, begin, false);
        return std::string(begin, end);
    }
    const fees::Limbs limbs = Limbs();
    if (limbs.empty())
        return {};
    std::string text(limbs.size() * kLimbDigits, '0');
    char* end = text.data() + text.size();
    for (std::size_t i = 0; i < limbs.size(); ++i)
        end = WriteLimb(limbs[i], end, i + 1 < limbs.size());
    // The top limb is written without padding, so the unused room at the front is cut off.
    text.erase(0, static_cast<std::size_t>(end - text.data()));
    return text;
}

// The base 10^19 is a multiple of ten, so the lowest limb alone decides the last digit.
int Natural::LastDigit() const
{
    return static_cast<int>(big_.empty() ? static_cast<std::uint64_t>(small_ % 10) : big_.front() % 10);
}

int Natural::StripTrailingZeros()
{
    // Zero is divisible by ten for ever, so the loops below would not end on it.
    if (IsZero())
        return 0;
    int stripped = 0;
    if (!big_.empty()) {
        fees::Limbs limbs = std::move(big_);
        // Each zero limb at the low end is 19 zeros. For 12 x 10^40 the limbs are {0, 0, 1200}: 38
        // zeros from the limbs and 2 from 1200 make 40, and 12 is left.
        const auto zeroLimbs = std::find_if(limbs.begin(), limbs.end(), [](std::uint64_t limb) { return limb != 0; });
        stripped += kLimbDigits * static_cast<int>(zeroLimbs - limbs.begin());
        limbs.erase(limbs.begin(), zeroLimbs);
        int zeros = 0;
        for (std::uint64_t low = limbs.front(); low % 10 == 0; low /= 10)
            ++zeros;
        // The limb is non-zero, so `zeros` is at most 18; the higher limbs are multiples of 10^19,
        // so the division leaves no remainder.
        if (zeros > 0)
            DivideLimbs(limbs, PowerOfTen(zeros));
        *this = FromLimbs(std::move(limbs));
        return stripped + zeros;
    }
    // These two loops bring the value within 64 bits, where division is cheaper. 5 x 10^20 becomes
    // 50 in one step of 19 zeros, and the 64-bit loop takes the last one.
    while (!FitsSixtyFour(small_) && small_ % kLimb == 0) {
        small_ /= kLimb;
        stripped += kLimbDigits;
    }
    while (!FitsSixtyFour(small_) && small_ % 10 == 0) {
        small_ /= 10;
        ++stripped;
    }
    if (FitsSixtyFour(small_)) {
        auto value = static_cast<std::uint64_t>(small_);
        while (value % 10 == 0) {
            value /= 10;
            ++stripped;
        }
        small_ = value;
    }
    return stripped;
}

Natural Natural::operator+(const Natural& other) const
{
    if (big_.empty() && other.big_.empty()) {
        // Both below 10^38: the sum stays below 2^128.
        const u128 sum = small_ + other.small_;
        if (sum < kSmallLimit) {
            Natural number;
            number.small_ = sum;
            return number;
        }
    }
    fees::Limbs a = Limbs();
    const fees::Limbs b = other.Limbs();
    // One limb more than the longer number takes the final carry; if it stays zero, FromLimbs
    // drops it.
    a.resize(std::max(a.size(), b.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const u128 sum = static_cast<u128>(a[i]) + (i < b.size() ? b[i] : 0) + carry;
        a[i] = static_cast<std::uint64_t>(sum % kLimb);
        carry = static_cast<std::uint64_t>(sum / kLimb);
    }
    return FromLimbs(std::move(a));
}

// `other` must not be greater than this number, as there is no negative result; a small number
// therefore only ever has a small one taken from it.
Natural Natural::operator-(const Natural& other) const
{
    if (big_.empty()) {
        Natural number;
        number.small_ = small_ - other.small_;
        return number;
    }
    fees::Limbs a = big_;
    const fees::Limbs b = other.Limbs();
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t subtrahend = (i < b.size() ? b[i] : 0) + borrow;
        borrow = a[i] < subtrahend ? 1 : 0;
        // The addition may pass 2^64 and wrap, but the subtraction wraps it back, as the true
        // result is below 10^19. Limb 3 minus 5 gives 10^19 - 2 and borrows 1 from the next limb.
        a[i] = a[i] + borrow * kLimb - subtrahend;
    }
    return FromLimbs(std::move(a));
}

Natural Natural::Times(std::uint64_t factor) const
{
    if (factor == 0 || IsZero())
        return {};
    // Sums of decimals multiply by a denominator of 1 at every step.
    if (factor == 1)
        return *this;
    if (big_.empty()) {
        // Within 64 bits the product cannot overflow 128 bits.
        u128 product = 0;
        const bool fits = FitsSixtyFour(small_)
                              ? (product = static_cast<u128>(static_cast<std::uint64_t>(small_)) * factor, true)
                              : !__builtin_mul_overflow(small_, static_cast<u128>(factor), &product);
        if (fits && product < kSmallLimit) {
            Natural number;
            number.small_ = product;
            return number;
        }
    }
    fees::Limbs limbs = Limbs();
    MultiplyLimbs(limbs, factor);
    return FromLimbs(std::move(limbs));
}

Natural Natural::TimesPowerOfTen(int power) const
{
    if (IsZero() || power <= 0)
        return *this;
    if (u128 product = 0; ScaledBelowLimit(power, product)) {
        Natural number;
        number.small_ = product;
        return number;
    }
    fees::Limbs limbs = Limbs();
    // Each whole 19 in the power becomes a zero limb at the low end: power 45 inserts two and then
    // multiplies by 10^7.
    limbs.insert(limbs.begin(), static_cast<std::size_t>(power / kLimbDigits), 0);
    MultiplyLimbs(limbs, PowerOfTen(power % kLimbDigits));
    return FromLimbs(std::move(limbs));
}

// The divisor must not be zero; the remainder is below it and so fits 64 bits.
Natural Natural::DividedBy(std::uint64_t divisor, std::uint64_t& remainder) const
{
    if (big_.empty()) {
        Natural number;
        if (FitsSixtyFour(small_)) {
            const auto value = static_cast<std::uint64_t>(small_);
            remainder = value % divisor;
            number.small_ = value / divisor;
        } else {
            remainder = static_cast<std::uint64_t>(small_ % divisor);
            number.small_ = small_ / divisor;
        }
        return number;
    }
    fees::Limbs limbs = big_;
    remainder = DivideLimbs(limbs, divisor);
    return FromLimbs(std::move(limbs));
}

Natural Natural::DividedByPowerOfTen(int power, Natural& remainder) const
{
    if (power <= 0) {
        remainder = {};
        return *this;
    }
    if (big_.empty()) {
        // Any small value is below 10^39, so it is all remainder; the table of powers also ends at
        // 38.
        if (power > kSmallDigits) {
            remainder = *this;
            return {};
        }
        const u128 divisor = kPowersOfTen[static_cast<std::size_t>(power)];
        remainder = {};
        remainder.small_ = small_ % divisor;
        Natural number;
        number.small_ = small_ / divisor;
        return number;
    }
    // The whole limbs below 10^power go to the remainder as they are; the
    // rest of the power divides the limbs above them.
    const auto wholeLimbs = static_cast<std::size_t>(power / kLimbDigits);
    if (wholeLimbs >= big_.size()) {
        remainder = *this;
        return {};
    }
    fees::Limbs low(big_.begin(), big_.begin() + static_cast<std::ptrdiff_t>(wholeLimbs));
    fees::Limbs high(big_.begin() + static_cast<std::ptrdiff_t>(wholeLimbs), big_.end());
    const std::uint64_t rest = DivideLimbs(high, PowerOfTen(power % kLimbDigits));
    // The rest of the upper part sits just above the whole limbs. With power 21, one limb goes
    // over whole, the others are divided by 100, and the rest, 0 to 99, becomes the remainder's
    // second limb.
    low.push_back(rest);
    remainder = FromLimbs(std::move(low));
    return FromLimbs(std::move(high));
}

std::strong_ordering Natural::operator<=>(const Natural& other) const
{
    if (big_.empty() && other.big_.empty())
        return small_ <=> other.small_;
    if (big_.empty() != other.big_.empty())
        return big_.empty() ? std::strong_ordering::less : std::strong_ordering::greater;
    // Top limbs are never zero, so more limbs mean a larger number; with equal counts the highest
    // differing limb decides.
    if (big_.size() != other.big_.size())
        return big_.size() <=> other.big_.size();
    for (std::size_t i = big_.size(); i-- > 0;) {
        if (big_[i] != other.big_[i])
            return big_[i] <=> other.big_[i];
    }
    return std::strong_ordering::equal;
}

}  // namespace fees
