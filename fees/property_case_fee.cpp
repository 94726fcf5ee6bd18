#include "fees/property_case_fee.h"

#include "fees/rounding.h"

#include <limits>

namespace fees {
namespace {

struct Band {
    double lower;  // exclusive
    double upper;  // inclusive
    double rate;   // applied to the whole amount
    double base;   // cumulative fee at `lower` minus rate * lower
};

constexpr double kFirstBandUpper = 10000;
constexpr double kFirstBandFee = 50;

// Bands 2 to 10; the bases make neighbouring bands meet without a step.
constexpr Band kBands[] = {
    {10000, 100000, 0.025, -200},
    {100000, 200000, 0.02, 300},
    {200000, 500000, 0.015, 1300},
    {500000, 1000000, 0.01, 3800},
    {1000000, 2000000, 0.009, 4800},
    {2000000, 5000000, 0.008, 6800},
    {5000000, 10000000, 0.007, 11800},
    {10000000, 20000000, 0.006, 21800},
    {20000000, std::numeric_limits<double>::infinity(), 0.005, 41800},
};

}  // namespace

double PropertyCaseFee(double amount)
{
    double fee = 0;
    // First band: also zero, negative and NaN amounts.
    if (!(amount > kFirstBandUpper))
        fee = kFirstBandFee;
    for (const Band& band : kBands) {
        if (amount > band.lower && amount <= band.upper)
            fee = RoundHalfEven(amount * band.rate) + band.base;
    }
    return fee;
}

}  // namespace fees
