#include "fees/rounding.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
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

// The fee code rounds a product before adding to it. A fused multiply-add
// (which a compiler may emit where contraction is allowed, as on arm64)
// rounds once: these cases tell the two apart, so the test fails in a build
// that contracts.
struct ProductPlusCase {
    double a, b, c;
    double twoRoundings;
};

TEST(ProductPlusTest, RoundsTheProductBeforeTheSum)
{
    const double nearOne = std::ldexp(1.0, -27);
    for (const ProductPlusCase &p : {
             // (1 + 2^-27)(1 - 2^-27) = 1 - 2^-54, a tie that rounds to 1.
             ProductPlusCase{1 + nearOne, 1 - nearOne, -1, 0.0},
             // 0.1 x 10 rounds to exactly 1; unrounded it lies 2^-54 above.
             ProductPlusCase{0.1, 10, -1, 0.0},
         }) {
        EXPECT_EQ(fees::ProductPlus(p.a, p.b, p.c), p.twoRoundings);
        // The case is one that a single rounding would give differently.
        EXPECT_NE(std::fma(p.a, p.b, p.c), p.twoRoundings);
    }
}

}  // namespace
}  // namespace fees_test
