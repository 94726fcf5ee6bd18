#pragma once

#include "fees/citation.h"
#include "fees/fee_range.h"

#include <optional>
#include <span>
#include <string_view>

namespace fees {

// The banded schedules, each written once as data: the calculator's double
// formula and the explanation's exact steps are both read from these tables,
// and the fee functions' comments point here for the numbers.

// One end's rate and base in a band. The calculator rounds the product of the
// rate and its multiplicand and adds the base. The schedules give only their
// first fee and their rates: each base is derived from the fee where the band
// before ends (fee_schedules.cpp).
struct BandRate {
    int perMille = 0;    // 25 is 2.5 %
    long long base = 0;  // yuan
    // The double nearest to the decimal rate: the division is correctly
    // rounded, so 9 / 1000.0 is the same double as the literal 0.009.
    constexpr double Rate() const { return perMille / 1000.0; }
};

struct ScheduleBand {
    long long lower = 0;             // exclusive
    std::optional<long long> upper;  // inclusive; none for the last band
    BandRate low;                    // a single fee, or the lower limit of a range
    BandRate high;                   // equal to `low` for a band of one rate; the upper limit
    std::string_view rule;           // the document's own words for this band
};

// What the calculator multiplies by a band's rate.
enum class Multiplicand {
    WholeAmount,  // the whole amount; the base is the cumulative fee at the lower bound minus rate x lower
    Excess,       // the part above the band's lower bound; the base is the cumulative fee at that bound
    ExcessPlusBase,  // as Excess, but the base is added before the sum is rounded
};

// How the calculator's fee becomes a range: the agency limits are each
// computed from their own rates; the civil ranges add the per-case span to
// the computed low end.
enum class RangeForm { Single, BothEnds, LowPlusSpan };

struct Schedule {
    Citation citation;
    std::string_view firstRule;  // the per-case fee up to `firstUpper`
    long long firstUpper = 0;    // inclusive
    long long firstLow = 0;
    long long firstHigh = 0;
    Multiplicand multiplicand = Multiplicand::WholeAmount;
    RangeForm range = RangeForm::Single;
    std::span<const ScheduleBand> bands;
};

extern const Schedule kPropertyCaseSchedule;  // 第十三条第（一）项
extern const Schedule kDivorceSchedule;       // 第十三条第（二）项, divorce
extern const Schedule kPersonalitySchedule;   // 第十三条第（二）项, personality rights
extern const Schedule kExecutionSchedule;     // 第十四条第（一）项
extern const Schedule kPreservationSchedule;  // 第十四条第（二）项
extern const Schedule kAgencySchedule;        // the lawyer standard, 一、第（二）目

// The calculator's evaluation of one end of a schedule's fee, by its
// double arithmetic, with every intermediate double kept for the explanation.
struct BandEvaluation {
    int band = 0;  // 0: the per-case first band; else 1 + the index in `bands`
    const ScheduleBand* row = nullptr;
    double multiplicand = 0;  // the amount, or its part above the lower bound
    BandRate rate;
    double product = 0;  // multiplicand x rate (plus the base for ExcessPlusBase)
    double rounded = 0;  // RoundHalfEven(product)
    double fee = 0;      // the end's fee
};

// Tests the bands in order, each as a test of its own: not above the first
// bound (also zero, negative and NaN amounts) gives the per-case fee; then
// lower < x <= upper for each band. For RangeForm::LowPlusSpan the high end
// is the low end plus the per-case span.
BandEvaluation EvaluateSchedule(const Schedule& schedule, double amount, FeeEnd end);

}  // namespace fees
