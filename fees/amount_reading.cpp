#include "fees/amount_reading.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace fees {
namespace {

// What the reader hands out for anything that ends a number: the end of the
// text, an embedded NUL, invalid UTF-8 or any character that is not mapped.
constexpr char kEnd = '\0';

// Walks the text one significant character at a time: blanks are skipped and
// full-width forms come out as their ASCII counterparts. Only as much of the
// text is looked at as the number needs.
class CharReader {
public:
    explicit CharReader(std::string_view text) : text_(text) {}

    char Peek()
    {
        for (;;) {
            if (pos_ >= text_.size()) {
                width_ = 0;
                return kEnd;
            }
            const auto lead = static_cast<unsigned char>(text_[pos_]);
            if (lead == ' ' || lead == '\t' || lead == '\n') {
                ++pos_;
                continue;
            }
            if (lead < 0x80) {
                width_ = 1;
                return static_cast<char>(lead);  // NUL comes out as kEnd
            }
            if (IsIdeographicSpace()) {
                pos_ += 3;
                continue;
            }
            const char mapped = FullWidth();
            width_ = mapped == kEnd ? 0 : 3;
            return mapped;
        }
    }

    void Advance() { pos_ += width_; }

    // Where the next significant character starts (valid after Peek), and a
    // way back to such a place.
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t position)
    {
        pos_ = position;
        width_ = 0;
    }

private:
    unsigned char Byte(std::size_t offset) const
    {
        return pos_ + offset < text_.size() ? static_cast<unsigned char>(text_[pos_ + offset]) : 0;
    }

    // U+3000 is E3 80 80.
    bool IsIdeographicSpace() const { return Byte(0) == 0xE3 && Byte(1) == 0x80 && Byte(2) == 0x80; }

    // U+FF0B..U+FF3F are EF BC 8B..BF; U+FF45 is EF BD 85.
    char FullWidth() const
    {
        if (Byte(0) != 0xEF)
            return kEnd;
        const unsigned char second = Byte(1);
        const unsigned char third = Byte(2);
        if (second == 0xBC) {
            if (third >= 0x90 && third <= 0x99)
                return static_cast<char>('0' + (third - 0x90));
            switch (third) {
            case 0x8B: return '+';
            case 0x8D: return '-';
            case 0x8E: return '.';
            case 0xA5: return 'E';
            default: return kEnd;
            }
        }
        if (second == 0xBD && third == 0x85)
            return 'e';
        return kEnd;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t width_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number in ASCII for std::from_chars; stays on the stack unless the
// number is unusually long.
class NumberBuffer {
public:
    void Push(char c)
    {
        if (heap_.empty() && size_ < sizeof local_) {
            local_[size_++] = c;
            return;
        }
        if (heap_.empty())
            heap_.assign(local_, size_);
        heap_.push_back(c);
        ++size_;
    }

    std::size_t Size() const { return size_; }

    void Truncate(std::size_t size)
    {
        size_ = size;
        if (!heap_.empty())
            heap_.resize(size);
    }

    const char* Data() const { return heap_.empty() ? local_ : heap_.data(); }

private:
    char local_[64];
    std::size_t size_ = 0;
    std::string heap_;
};

// Collects the significant bits of a &H or &O number, most significant
// first, and rounds them to the nearest double (ties to even) by hand, so
// that neither the width nor the rounding mode matters.
class BitCollector {
public:
    void PushDigit(unsigned digit, int bitsPerDigit)
    {
        for (int bit = bitsPerDigit - 1; bit >= 0; --bit)
            PushBit((digit >> bit) & 1U);
    }

    // The value, or 0 when it lies beyond the double range.
    double Value() const
    {
        if (significantBits_ == 0)
            return 0;
        std::uint64_t mantissa = top_;
        std::int64_t exponent = significantBits_ - topBits_;
        if (topBits_ > kMantissaBits) {
            const int dropped = topBits_ - kMantissaBits;
            const std::uint64_t rest = top_ & ((std::uint64_t{1} << dropped) - 1);
            const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
            mantissa = top_ >> dropped;
            exponent += dropped;
            if (rest > half || (rest == half && (sticky_ || (mantissa & 1U) != 0)))
                ++mantissa;
            if (mantissa == (std::uint64_t{1} << kMantissaBits)) {
                mantissa >>= 1;
                ++exponent;
            }
        }
        // A 53-bit mantissa times 2^exponent stays finite up to exponent 971.
        if (exponent > DBL_MAX_EXP - kMantissaBits)
            return 0;
        return std::ldexp(static_cast<double>(mantissa), static_cast<int>(exponent));
    }

    bool AnySignificantBit() const { return significantBits_ != 0; }

private:
    static constexpr int kMantissaBits = DBL_MANT_DIG;  // 53

    void PushBit(unsigned bit)
    {
        if (significantBits_ == 0 && bit == 0)
            return;  // leading zero
        ++significantBits_;
        if (topBits_ < 64) {
            top_ = (top_ << 1) | bit;
            ++topBits_;
        } else if (bit != 0) {
            sticky_ = true;
        }
    }

    std::uint64_t top_ = 0;  // the first (up to 64) significant bits
    int topBits_ = 0;
    bool sticky_ = false;  // a one bit beyond the first 64
    std::int64_t significantBits_ = 0;
};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

int OctalDigit(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// What one of the number readers found: the value, whether there was a
// number at all, and whether it lay beyond the double range.
struct Found {
    double value = 0;
    bool number = false;
    bool outOfRange = false;
    bool tooSmall = false;
    int radix = 10;
};

// After "&": "H" or "O" and the digits that follow, as a whole number.
Found ReadRadixNumber(CharReader& reader)
{
    const char kind = reader.Peek();
    const bool hex = kind == 'H' || kind == 'h';
    const bool octal = kind == 'O' || kind == 'o';
    if (!hex && !octal)
        return {};
    reader.Advance();

    BitCollector bits;
    bool anyDigit = false;
    for (;;) {
        const char c = reader.Peek();
        const int digit = hex ? HexDigit(c) : OctalDigit(c);
        if (digit < 0)
            break;
        bits.PushDigit(static_cast<unsigned>(digit), hex ? 4 : 3);
        anyDigit = true;
        reader.Advance();
    }
    if (!anyDigit)
        return {};
    const double value = bits.Value();
    return {value, true, value == 0 && bits.AnySignificantBit(), false, hex ? 16 : 8};
}

// [+|-] digits [. digits] [(E|e) [+|-] digits], with at least one digit
// before the exponent; a point with no digits after it adds nothing. The
// reader is left after the last character that belongs to the number.
Found ReadDecimalNumber(CharReader& reader)
{
    NumberBuffer number;
    char c = reader.Peek();
    if (c == '+' || c == '-') {
        if (c == '-')
            number.Push('-');
        reader.Advance();
        c = reader.Peek();
    }

    bool anyDigit = false;
    bool integerDigits = false;
    bool nonZeroDigit = false;
    // The decimal order of the digits before any exponent: digits before the
    // point from the first non-zero one, or minus the zeros after the point
    // before the first non-zero one. Tells too large from too small.
    long long order = 0;
    while (IsDigit(c)) {
        number.Push(c);
        anyDigit = integerDigits = true;
        nonZeroDigit = nonZeroDigit || c != '0';
        if (nonZeroDigit)
            ++order;
        reader.Advance();
        c = reader.Peek();
    }
    if (c == '.') {
        reader.Advance();
        c = reader.Peek();
        if (IsDigit(c)) {
            if (!integerDigits)
                number.Push('0');
            number.Push('.');
        }
        while (IsDigit(c)) {
            number.Push(c);
            anyDigit = true;
            if (!nonZeroDigit && c == '0')
                --order;
            nonZeroDigit = nonZeroDigit || c != '0';
            reader.Advance();
            c = reader.Peek();
        }
    }
    if (!anyDigit)
        return {};

    long long exponent = 0;
    bool negativeExponent = false;
    if (c == 'E' || c == 'e') {
        const std::size_t beforeExponent = number.Size();
        const std::size_t exponentStart = reader.Position();
        number.Push('e');
        reader.Advance();
        c = reader.Peek();
        if (c == '+' || c == '-') {
            negativeExponent = c == '-';
            number.Push(c);
            reader.Advance();
            c = reader.Peek();
        }
        if (!IsDigit(c)) {
            // The letter is not part of the number: reading stops before it.
            number.Truncate(beforeExponent);
            reader.Rewind(exponentStart);
        }
        while (IsDigit(c)) {
            number.Push(c);
            // Saturates: any exponent this long is out of range either way.
            if (exponent < 1000000000)
                exponent = exponent * 10 + (c - '0');
            reader.Advance();
            c = reader.Peek();
        }
    }
    const long long magnitude = order + (negativeExponent ? -exponent : exponent);

    double value = 0;
    const char* first = number.Data();
    const auto result = std::from_chars(first, first + number.Size(), value, std::chars_format::general);
    // Beyond the double range either way: unreadable.
    if (result.ec != std::errc{} || !std::isfinite(value) || (value != 0 && std::fabs(value) < DBL_MIN))
        return {0, true, nonZeroDigit, nonZeroDigit && magnitude <= 0};
    return {value, true, false};
}

}  // namespace

AmountReading ReadLeadingAmount(std::string_view text)
{
    CharReader reader(text);
    Found found;
    if (reader.Peek() == '&') {
        reader.Advance();
        found = ReadRadixNumber(reader);
    } else {
        found = ReadDecimalNumber(reader);
    }
    if (!found.number) {
        reader.Rewind(0);
        reader.Peek();  // stops at the first character that is not a blank
        return {0, false, reader.Position(), false};
    }
    reader.Peek();  // blanks after the number are read with it
    return {found.value, true, reader.Position(), found.outOfRange, found.tooSmall, found.radix};
}

double ReadAmount(std::string_view text)
{
    return ReadLeadingAmount(text).amount;
}

}  // namespace fees
