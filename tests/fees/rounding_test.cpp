#include "fees/rounding.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

namespace fees_test {
namespace {

struct RoundCase {
    double value;
    double rounded;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr RoundCase kRoundCases[] = {
    {250.5, 250},
    {251.5, 252},
    {752.5, 752},
    {753.5, 754},
    {0.5, 0},
    {1.5, 2},
    {2.5, 2},
    {-0.5, -0.0},
    {-1.5, -2},
    {-2.5, -2},
    {-0.3, -0.0},
    {0, 0},
    {-0.0, -0.0},
    {0.49999999999999994, 0},
    {0.5000000000000001, 1},
    {250.025, 250},
    {11111.103, 11111},
    {7.4999999999999991, 7},
    {4503599627370494.5, 4503599627370494},
    {4503599627370495.5, 4503599627370496},
    {-4503599627370495.5, -4503599627370496},
    {0x1p52, 0x1p52},
    {0x1p53 + 2, 0x1p53 + 2},
    {1e300, 1e300},
    {kInf, kInf},
    {-kInf, -kInf},
    {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()},
};

class RoundHalfEvenTable : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTable, RoundsTiesToEven)
{
    ExpectSameDouble(fees::RoundHalfEven(GetParam().value), GetParam().rounded);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTable, testing::ValuesIn(kRoundCases),
                         [](const testing::TestParamInfo<RoundCase>& info) {
                             return CaseName(info.index, AmountLabel(info.param.value));
                         });

// The result must not follow the floating-point rounding mode.
class RoundHalfEvenUnderMode : public testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_EQ(std::fesetround(GetParam()), 0); }
    void TearDown() override { std::fesetround(FE_TONEAREST); }
};

TEST_P(RoundHalfEvenUnderMode, RoundsAlike)
{
    for (const RoundCase& row : kRoundCases) {
        SCOPED_TRACE(row.value);
        ExpectSameDouble(fees::RoundHalfEven(row.value), row.rounded);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundHalfEvenUnderMode,
                         testing::Values(FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO),
                         [](const testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                             case FE_UPWARD: return "Upward";
                             case FE_DOWNWARD: return "Downward";
                             case FE_TOWARDZERO: return "TowardZero";
                             default: return "ToNearest";
                             }
                         });

}  // namespace
}  // namespace fees_test
