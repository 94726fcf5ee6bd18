#include "fees/application_fees.h"

#include "fees/rounding.h"

#include <limits>

namespace fees {
namespace {

// A band that charges `rate` on the part of the amount above `lower`, on top
// of `base`, the cumulative fee at `lower`.
struct ExcessBand {
    double lower;  // exclusive
    double upper;  // inclusive
    double rate;
    double base;
};

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

constexpr double kExecutionFirstUpper = 10000;
constexpr double kExecutionFirstFee = 50;
constexpr ExcessBand kExecutionBands[] = {
    {10000, 500000, 0.015, 50},
    {500000, 5000000, 0.01, 7400},
    {5000000, 10000000, 0.005, 52400},
    {10000000, kUnbounded, 0.001, 77400},
};

constexpr double kPreservationFirstUpper = 1000;
constexpr double kPreservationFirstFee = 30;
constexpr ExcessBand kPreservationBands[] = {
    {1000, 100000, 0.01, 30},
    {100000, kUnbounded, 0.005, 1020},
};
constexpr double kPreservationCap = 5000;

template <typename Bands>
double BandedFee(double amount, double firstUpper, double firstFee, const Bands& bands)
{
    double fee = 0;
    // First band: also zero, negative and NaN amounts.
    if (!(amount > firstUpper))
        fee = firstFee;
    for (const ExcessBand& band : bands) {
        if (amount > band.lower && amount <= band.upper)
            fee = RoundHalfEven((amount - band.lower) * band.rate) + band.base;
    }
    return fee;
}

}  // namespace

double ExecutionFee(double amount)
{
    return BandedFee(amount, kExecutionFirstUpper, kExecutionFirstFee, kExecutionBands);
}

double PreservationFee(double amount)
{
    double fee = BandedFee(amount, kPreservationFirstUpper, kPreservationFirstFee, kPreservationBands);
    if (fee > kPreservationCap)
        fee = kPreservationCap;
    return fee;
}

}  // namespace fees
