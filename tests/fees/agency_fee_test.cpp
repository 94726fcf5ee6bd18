/*
 * Checks fees::AgencyFeeBounds in two independent ways. A table pins upper and lower limits for
 * chosen amounts, compared as exact doubles including the sign of zero. A sweep then walks the
 * whole amounts around each band bound and compares the result with a second calculation, which
 * adds the bands up in integers and so has no rounding error of its own. The table fixes which way
 * an exact half goes; the sweep accepts either neighbour there.
 */
#include "fees/agency_fee.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace fees_test {
namespace {

// Rows give the upper limit before the lower one.
struct LimitsCase {
    double amount;
    double upper;
    double lower;
};

// The remarks show amount times rate before a constant is added. For 10030, 5% is 501.5, which
// rounds to 502, and 500 more makes 1002; 4% is 401.2, which rounds to 401, and 100 more makes
// 501. Exact halves go to the even number: 500.5 becomes 500 but 501.5 becomes 502. Negative, zero
// and NaN amounts get the fixed fee.
constexpr LimitsCase kAgencyCases[] = {
    {-5, 1000, 500},
    {0, 1000, 500},
    {std::numeric_limits<double>::quiet_NaN(), 1000, 500},
    {9999, 1000, 500},
    {10000, 1000, 500},
    {10001, 1000, 500},
    {10010, 1000, 500},    // 500.5 rounds to 500
    {10030, 1002, 501},    // 501.5 and 401.2
    {10012.5, 1001, 500},  // 500.625 and 400.5
    {10037.5, 1002, 502},  // 501.875 and 401.5
    {50000, 3000, 2100},
    {99000, 5450, 4060},
    {99999, 5500, 4100},
    {100000, 5500, 4100},
    {100001, 5500, 4100},
    {101000, 5540, 4130},
    {100050, 5502, 4102},  // 4002 and 3001.5
    {100150, 5506, 4104},  // 4006 and 3004.5
    {499000, 21460, 16070},
    {499999, 21500, 16100},
    {500000, 21500, 16100},
    {500001, 21500, 16100},
    {501000, 21530, 16120},
    {500025, 21501, 16100},  // 15000.75 and 10000.5
    {500075, 21502, 16102},  // 15002.25 and 10001.5
    {500050, 21502, 16101},  // 15001.5 and 10001
    {500150, 21504, 16103},  // 15004.5 and 10003
    {999000, 36470, 26080},
    {999999, 36500, 26100},
    {1000000, 36500, 26100},
    {1000001, 36500, 26100},
    {1001000, 36520, 26110},
    {1000025, 36500, 26100},  // 20000.5
    {1000075, 36502, 26101},  // 20001.5
    {1000050, 36501, 26100},  // 10000.5
    {1000150, 36503, 26102},  // 10001.5
    {2000000, 56500, 36100},
    {9999000, 216480, 116090},
    {9999999, 216500, 116100},
    {10000000, 216500, 116100},
    {10000001, 216500, 116100},
    {10001000, 216510, 116105},
    {10000050, 216500, 116100},  // 100000.5
    {10000150, 216502, 116101},  // 100001.5
    {10000100, 216501, 116100},  // 50000.5
    {10000300, 216503, 116102},  // 50001.5
    {20000000, 316500, 166100},
};

class AgencyFeeBoundsTable : public testing::TestWithParam<LimitsCase> {};

TEST_P(AgencyFeeBoundsTable, FollowsTheStandard)
{
    const fees::FeeRange limits = fees::AgencyFeeBounds(GetParam().amount);
    ExpectSameDouble(limits.high, GetParam().upper);
    ExpectSameDouble(limits.low, GetParam().lower);
}

INSTANTIATE_TEST_SUITE_P(Amounts, AgencyFeeBoundsTable, testing::ValuesIn(kAgencyCases),
                         [](const testing::TestParamInfo<LimitsCase>& info) {
                             // gtest needs unique names of plain characters. The index keeps them
                             // unique even where labels look alike once their signs are replaced:
                             // the row for -5 is "0__5".
                             return CaseName(info.index, AmountLabel(info.param.amount));
                         });

// The standard's own cumulative rule, in exact integer arithmetic
// (thousandths of a yuan): a fixed fee up to 10,000, then a rate on each
// successive part.
struct StandardBand {
    std::int64_t upper;  // inclusive
    // Yuan times a rate per thousand gives thousandths of a yuan directly, with no division.
    std::int64_t upperPerMille;
    std::int64_t lowerPerMille;
};

constexpr std::int64_t kFirstPart = 10000;
// Bands must stand in rising order, since each starts where the one before ended. The last has no
// real upper bound, so no amount runs past the table.
constexpr StandardBand kStandardBands[] = {
    {100000, 50, 40}, {500000, 40, 30}, {1000000, 30, 20}, {10000000, 20, 10},
    {std::numeric_limits<std::int64_t>::max(), 10, 5},
};

struct MilliLimits {
    std::int64_t upper;
    std::int64_t lower;
};

// For 100050 the fixed fees are 1000000 and 500000 thousandths. The first band adds 90000 times 50
// and 40, the second 50 times 40 and 30. The totals are 5502000 and 4101500, that is 5502 and
// 4101.5 yuan.
MilliLimits CumulativeLimitsMilli(std::int64_t amount)
{
    MilliLimits limits{1000 * 1000, 500 * 1000};
    std::int64_t start = kFirstPart;
    for (const StandardBand& band : kStandardBands) {
        // Stops before a part could turn negative; up to 10000 the fixed fee stands alone.
        if (amount <= start)
            break;
        // The share of the amount inside this band: all that remains, or the band's full width if
        // the amount goes beyond it.
        const std::int64_t part = (amount < band.upper ? amount : band.upper) - start;
        limits.upper += part * band.upperPerMille;
        limits.lower += part * band.lowerPerMille;
        start = band.upper;
    }
    return limits;
}

// Whether `limit` is the cumulative value rounded to whole yuan; at an
// exact half either neighbour, as the double product decides.
bool Agrees(double limit, std::int64_t exactMilli)
{
    // The totals start at 500000 or more and only grow, so division and remainder never meet a
    // negative number.
    const std::int64_t below = exactMilli / 1000;
    const std::int64_t remainder = exactMilli % 1000;
    if (remainder < 500)
        return limit == static_cast<double>(below);
    if (remainder > 500)
        return limit == static_cast<double>(below + 1);
    // For 4101500 both 4101 and 4102 pass.
    return limit == static_cast<double>(below) || limit == static_cast<double>(below + 1);
}

TEST(AgencyFeeBoundsSweep, AgreesWithTheCumulativeRuleAroundEveryBound)
{
    int mismatches = 0;
    for (const std::int64_t bound : {kFirstPart, std::int64_t{100000}, std::int64_t{500000},
                                     std::int64_t{1000000}, std::int64_t{10000000}}) {
        // 2000 yuan on either side, both ends included, makes 4001 amounts per bound. All are
        // whole numbers that a double holds exactly.
        for (std::int64_t amount = bound - 2000; amount <= bound + 2000; ++amount) {
            const MilliLimits exact = CumulativeLimitsMilli(amount);
            const fees::FeeRange limits = fees::AgencyFeeBounds(static_cast<double>(amount));
            const bool agrees = Agrees(limits.high, exact.upper) && Agrees(limits.low, exact.lower);
            // The counter moves only on a disagreement and goes on past ten, but just the first
            // ten are printed, so a wrong rate does not flood the log.
            if (!agrees && ++mismatches <= 10)
                ADD_FAILURE() << "amount " << amount << ": " << limits.high << "/" << limits.low
                              << ", cumulative " << exact.upper << "/" << exact.lower << " thousandths";
        }
    }
    // Reports the full count, including the mismatches not printed above.
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace fees_test
