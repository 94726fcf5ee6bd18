/*
 * Checks fees::ExecutionFee and fees::PreservationFee against tables of expected fees and then
 * against general properties. The tables put amounts just below, on and just above the points
 * where the rate changes, and at exact halves. The sweep knows no expected values: it steps
 * through whole amounts around the bounds of both schedules and requires that neither fee falls,
 * that the execution fee is whole and that the preservation fee stays within its cap.
 */
#include "fees/application_fees.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fees_test {
namespace {

struct FeeCase {
    double amount;
    double fee;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The remarks give the charge on the part above the last bound. For 10300 that is 300 at 1.5%, or
// 4.5, which rounds to the even 4 and joins the 50 below it to make 54. For 10100 it is 1.5, which
// rounds to 2 and makes 52.
constexpr FeeCase kExecutionCases[] = {
    {-5, 50},
    {0, 50},
    {kNaN, 50},
    {9999, 50},
    {10000, 50},
    {10001, 50},
    {10100, 52},  // 1.5 rounds to 2
    {10300, 54},  // 4.5 rounds to 4
    {20000, 200},
    {400000, 5900},
    {499999, 7400},
    {500000, 7400},
    {500001, 7400},
    {500050, 7400},  // 0.5 rounds to 0
    {500150, 7402},  // 1.5 rounds to 2
    {600000, 8400},
    {3000000, 32400},
    {4999999, 52400},
    {5000000, 52400},
    {5000001, 52400},
    {5000100, 52400},  // 0.5
    {5000300, 52402},  // 1.5
    {8000000, 67400},
    {9999999, 77400},
    {10000000, 77400},
    {10000001, 77400},
    {10000500, 77400},  // 0.5
    {10001500, 77402},  // 1.5
    {20000000, 87400},
};

class ExecutionFeeTable : public testing::TestWithParam<FeeCase> {};

TEST_P(ExecutionFeeTable, ChargesEachFurtherPart)
{
    ExpectSameDouble(fees::ExecutionFee(GetParam().amount), GetParam().fee);
}

INSTANTIATE_TEST_SUITE_P(Amounts, ExecutionFeeTable, testing::ValuesIn(kExecutionCases),
                         [](const testing::TestParamInfo<FeeCase>& info) {
                             return CaseName(info.index, AmountLabel(info.param.amount));
                         });

// 1% applies above 1000 and 0.5% above 100000. The cap is met exactly at 896000: 1020 for the
// first 100000 plus 3980 for the other 796000 is 5000.
constexpr FeeCase kPreservationCases[] = {
    {-5, 30},
    {0, 30},
    {kNaN, 30},
    {999, 30},
    {1000, 30},
    {1001, 30},
    {1050, 30},  // 0.5 rounds to 0
    {1150, 32},  // 1.5 rounds to 2
    {50000.5, 520},
    {51000, 530},
    {99999, 1020},
    {100000, 1020},
    {100001, 1020},
    {100100, 1020},  // 0.5
    {100300, 1022},  // 1.5
    {200000, 1520},
    // The cap: 5000 itself stays, anything above becomes 5000.
    {895700, 4998},  // 4998.5
    {895900, 5000},  // 4999.5 rounds to 5000
    {896000, 5000},
    {896001, 5000},
    {896300, 5000},  // 5001.5 -> 5002, capped
    {897000, 5000},
    {1000000, 5000},
    {1e12, 5000},
};

class PreservationFeeTable : public testing::TestWithParam<FeeCase> {};

TEST_P(PreservationFeeTable, ChargesEachFurtherPartUpToTheCap)
{
    ExpectSameDouble(fees::PreservationFee(GetParam().amount), GetParam().fee);
}

INSTANTIATE_TEST_SUITE_P(Amounts, PreservationFeeTable, testing::ValuesIn(kPreservationCases),
                         [](const testing::TestParamInfo<FeeCase>& info) {
                             return CaseName(info.index, AmountLabel(info.param.amount));
                         });

// Both schedules are continuous at their bounds: whole amounts around
// every bound never make the fee fall, and the fee is always whole.
TEST(ApplicationFeesSweep, RiseWithTheAmountAcrossEveryBound)
{
    // The list mixes the bounds of both schedules, as both fees are checked at each; 896000 is
    // where the cap begins. Around 1000 the walk also passes through negative amounts and zero.
    for (const double bound : {1000.0, 10000.0, 100000.0, 500000.0, 896000.0, 5000000.0, 10000000.0}) {
        // One yuan below the first amount of the loop, so that its first step already has a fee to
        // compare with.
        double previousExecution = fees::ExecutionFee(bound - 3001);
        double previousPreservation = fees::PreservationFee(bound - 3001);
        // Whole numbers of this size are exact in a double, so adding 1 does not drift and the
        // last amount is bound + 3000.
        for (double amount = bound - 3000; amount <= bound + 3000; amount += 1) {
            const double execution = fees::ExecutionFee(amount);
            const double preservation = fees::PreservationFee(amount);
            // Equal is allowed: rounding to whole yuan gives many neighbouring amounts the same
            // fee. ASSERT ends the test at the first failure instead of repeating it for thousands
            // of amounts.
            ASSERT_GE(execution, previousExecution) << "amount " << amount;
            ASSERT_GE(preservation, previousPreservation) << "amount " << amount;
            ASSERT_EQ(execution, std::trunc(execution)) << "amount " << amount;
            ASSERT_LE(preservation, 5000) << "amount " << amount;
            previousExecution = execution;
            previousPreservation = preservation;
        }
    }
}

}  // namespace
}  // namespace fees_test
