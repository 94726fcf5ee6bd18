#include "fees/civil_ranges.h"

#include "fees/rounding.h"

namespace fees {

FeeRange DivorceFeeRange(double amount)
{
    constexpr double kFreeProperty = 200000;
    constexpr double kMinimum = 50;
    constexpr double kSpan = 250;

    double low = 0;
    if (!(amount > kFreeProperty))  // also NaN
        low = kMinimum;
    if (amount > kFreeProperty)
        low = RoundHalfEven((amount - kFreeProperty) * 0.005 + kMinimum);
    return {low, low + kSpan};
}

FeeRange PersonalityFeeRange(double amount)
{
    constexpr double kFirstBound = 50000;
    constexpr double kSecondBound = 100000;
    constexpr double kSpan = 400;

    double low = 0;
    if (!(amount > kFirstBound))  // also NaN
        low = 100;
    if (amount > kFirstBound && amount <= kSecondBound)
        low = RoundHalfEven((amount - kFirstBound) * 0.01) + 100;
    if (amount > kSecondBound)
        low = RoundHalfEven((amount - kSecondBound) * 0.005) + 600;
    return {low, low + kSpan};
}

}  // namespace fees
