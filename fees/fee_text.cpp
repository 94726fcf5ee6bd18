#include "fees/fee_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string_view>

namespace fees {
namespace {

constexpr int kSignificantDigits = 15;
constexpr double kExponentFormFrom = 1e15;  // exactly 10^15

// A finite, non-zero number as its significant digits (no trailing zeros,
// at most 15) and the decimal exponent of the first one.
struct Decimal {
    bool negative = false;
    char digits[kSignificantDigits + 2] = {};
    int count = 0;
    int exponent = 0;
};

// Splits std::to_chars' "[-]d[.ddd]e(+|-)dd" into digits and exponent.
void ParseScientific(std::string_view text, Decimal& out)
{
    std::size_t i = 0;
    out.negative = text[i] == '-';
    if (out.negative)
        ++i;
    out.count = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.' && out.count < static_cast<int>(sizeof out.digits))
            out.digits[out.count++] = text[i];
    }
    ++i;  // 'e'
    const bool negativeExponent = text[i] == '-';
    ++i;  // sign
    int exponent = 0;
    for (; i < text.size(); ++i)
        exponent = exponent * 10 + (text[i] - '0');
    out.exponent = negativeExponent ? -exponent : exponent;
}

Decimal ToDecimal(double value)
{
    char buffer[64];
    Decimal decimal;
    // The shortest text that reads back as the same double; when it needs no
    // more than 15 digits it is also the value rounded to 15 digits, since
    // the spacing of normal doubles is finer than that of 15-digit decimals.
    // Subnormals are spaced more coarsely and always take the exact route.
    const bool normal = std::fabs(value) >= std::numeric_limits<double>::min();
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    ParseScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), decimal);
    if (!normal || decimal.count > kSignificantDigits) {
        // Exactly rounded to 15 digits, ties to even, whatever the rounding mode.
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                               kSignificantDigits - 1);
        ParseScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), decimal);
    }
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0')
        --decimal.count;
    return decimal;
}

// Writes the text of `decimal` to `out` (room for 32 characters) and
// returns the end.
char* WriteDecimal(const Decimal& decimal, char* out)
{
    if (decimal.negative)
        *out++ = '-';
    const int exponent = decimal.exponent;
    if (exponent < -4 || exponent >= kSignificantDigits) {
        *out++ = decimal.digits[0];
        if (decimal.count > 1) {
            *out++ = '.';
            std::memcpy(out, decimal.digits + 1, static_cast<std::size_t>(decimal.count - 1));
            out += decimal.count - 1;
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            *out++ = '0';
        return std::to_chars(out, out + 4, magnitude).ptr;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = exponent + 1; i < 0; ++i)
            *out++ = '0';
        std::memcpy(out, decimal.digits, static_cast<std::size_t>(decimal.count));
        return out + decimal.count;
    }
    for (int i = 0; i <= exponent; ++i)
        *out++ = i < decimal.count ? decimal.digits[i] : '0';
    if (decimal.count > exponent + 1) {
        *out++ = '.';
        std::memcpy(out, decimal.digits + exponent + 1, static_cast<std::size_t>(decimal.count - exponent - 1));
        out += decimal.count - exponent - 1;
    }
    return out;
}

// NumberText into `out` (room for 32 characters); returns the end.
char* WriteNumber(double value, char* out)
{
    if (std::isnan(value)) {
        std::memcpy(out, "NAN", 3);
        return out + 3;
    }
    if (std::isinf(value)) {
        if (value < 0)
            *out++ = '-';
        std::memcpy(out, "INF", 3);
        return out + 3;
    }
    if (value == 0) {  // either zero
        *out++ = '0';
        return out;
    }
    // Whole amounts and fees, the usual case, are written as integers.
    if (std::fabs(value) < kExponentFormFrom && std::trunc(value) == value)
        return std::to_chars(out, out + 32, static_cast<long long>(value)).ptr;
    return WriteDecimal(ToDecimal(value), out);
}

constexpr std::size_t kTextRoom = 32;

}  // namespace

std::string NumberText(double value)
{
    char buffer[kTextRoom];
    char* end = WriteNumber(value, buffer);
    return std::string(buffer, end);
}

std::string BlankedNumberText(double value)
{
    char buffer[kTextRoom + 1];
    char* start = buffer + 1;
    if (!(value < 0)) {  // negative zero gets the blank as well
        buffer[0] = ' ';
        start = buffer;
    }
    char* end = WriteNumber(value, buffer + 1);
    return std::string(start, end);
}

std::string RangeText(double low, double high)
{
    std::string text = BlankedNumberText(low);
    text += "--";
    text += BlankedNumberText(high);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace fees
