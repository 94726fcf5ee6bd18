#include "fees/rounding.h"

#include <cmath>
#include <cstdint>

namespace fees {

double RoundHalfEven(double value)
{
    // From 2^52 up every double is whole; NaN and infinities fail the test too.
    constexpr double kAllWhole = 4503599627370496.0;
    if (!(std::fabs(value) < kAllWhole))
        return value;

    // The conversion truncates towards zero whatever the rounding mode, and
    // the fractional part it leaves is exact.
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = std::fabs(value - static_cast<double>(whole));
    std::int64_t rounded = whole;
    if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0))
        rounded += value < 0 ? -1 : 1;
    // Keeps the sign of a negative value that rounds to zero.
    return std::copysign(static_cast<double>(rounded), value);
}

double ProductPlus(double a, double b, double c)
{
    return a * b + c;
}

}  // namespace fees
