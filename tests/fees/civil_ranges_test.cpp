/*
 * Checks the low and high ends of two fee ranges, for divorce and for personality rights, at
 * amounts on both sides of the points where a rate starts or changes. A row of a table goes
 * through a parameterized test, which calls the fee function with the amount and compares both
 * ends of the returned range as doubles. The two suites share the row type and name their cases
 * from the row's index and amount.
 */
#include "fees/civil_ranges.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <limits>

namespace fees_test {
namespace {

struct RangeCase {
    double amount;
    double low;
    double high;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// 0.5 % is charged on the part above 200000 and added to both ends: 201000 gives 1000 x 0.005 = 5,
// so 55 and 305. Negative, zero and NaN amounts keep the bare range.
constexpr RangeCase kDivorceCases[] = {
    {-5, 50, 300},
    {0, 50, 300},
    {kNaN, 50, 300},
    {199999, 50, 300},
    {200000, 50, 300},
    {200001, 50, 300},  // 50.005
    {200100, 50, 300},  // 50.5 rounds to 50
    {200300, 52, 302},  // 51.5 rounds to 52
    {200500, 52, 302},  // 52.5 rounds to 52
    {201000, 55, 305},
    {300000, 550, 800},
    {1e9, 4999050, 4999300},
};

class DivorceFeeRangeTable : public testing::TestWithParam<RangeCase> {};

TEST_P(DivorceFeeRangeTable, AddsHalfAPercentAbove200000)
{
    const fees::FeeRange range = fees::DivorceFeeRange(GetParam().amount);
    ExpectSameDouble(range.low, GetParam().low);
    ExpectSameDouble(range.high, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Amounts, DivorceFeeRangeTable, testing::ValuesIn(kDivorceCases),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             return CaseName(info.index, AmountLabel(info.param.amount));
                         });

// The part from 50000 to 100000 adds 1 % and the part above adds 0.5 %: 150000 gives 100 + 500 +
// 250 = 850.
constexpr RangeCase kPersonalityCases[] = {
    {-5, 100, 500},
    {0, 100, 500},
    {kNaN, 100, 500},
    {49999, 100, 500},
    {50000, 100, 500},
    {50001, 100, 500},
    {50050, 100, 500},  // 0.5 rounds to 0
    {50150, 102, 502},  // 1.5 rounds to 2
    {51000, 110, 510},
    {80000, 400, 800},
    {99000, 590, 990},
    {99999, 600, 1000},
    {100000, 600, 1000},
    {100001, 600, 1000},
    {100100, 600, 1000},  // 0.5 rounds to 0
    {100300, 602, 1002},  // 1.5 rounds to 2
    {101000, 605, 1005},
    {150000, 850, 1250},
};

class PersonalityFeeRangeTable : public testing::TestWithParam<RangeCase> {};

TEST_P(PersonalityFeeRangeTable, AddsOnePercentThenHalf)
{
    const fees::FeeRange range = fees::PersonalityFeeRange(GetParam().amount);
    ExpectSameDouble(range.low, GetParam().low);
    ExpectSameDouble(range.high, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Amounts, PersonalityFeeRangeTable, testing::ValuesIn(kPersonalityCases),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             return CaseName(info.index, AmountLabel(info.param.amount));
                         });

}  // namespace
}  // namespace fees_test
