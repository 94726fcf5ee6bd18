#include "fees/agency_fee.h"

#include "fees/rounding.h"

#include <limits>

namespace fees {
namespace {

// Each limit is RoundHalfEven(amount * rate) + base on the whole amount.
struct Band {
    double lower;  // exclusive
    double upper;  // inclusive
    double upperRate;
    double upperBase;
    double lowerRate;
    double lowerBase;
};

constexpr double kFirstBandUpper = 10000;
constexpr AgencyLimits kFirstBandLimits{1000, 500};

constexpr Band kBands[] = {
    {10000, 100000, 0.05, 500, 0.04, 100},
    {100000, 500000, 0.04, 1500, 0.03, 1100},
    {500000, 1000000, 0.03, 6500, 0.02, 6100},
    {1000000, 10000000, 0.02, 16500, 0.01, 16100},
    {10000000, std::numeric_limits<double>::infinity(), 0.01, 116500, 0.005, 66100},
};

}  // namespace

AgencyLimits AgencyFeeBounds(double amount)
{
    AgencyLimits limits{0, 0};
    // First band: also zero, negative and NaN amounts.
    if (!(amount > kFirstBandUpper))
        limits = kFirstBandLimits;
    for (const Band& band : kBands) {
        if (amount > band.lower && amount <= band.upper) {
            limits.upper = RoundHalfEven(amount * band.upperRate) + band.upperBase;
            limits.lower = RoundHalfEven(amount * band.lowerRate) + band.lowerBase;
        }
    }
    return limits;
}

}  // namespace fees
