#include "fees/property_case_fee.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace fees_test {
namespace {

struct FeeCase {
    double amount;
    double fee;
};

constexpr FeeCase kPropertyCases[] = {
    // First band, and what falls into it.
    {-5, 50},
    {0, 50},
    {std::numeric_limits<double>::quiet_NaN(), 50},
    {9000, 50},
    {9999, 50},
    {10000, 50},
    // Second band: 250.025 -> 250; the exact halves 250.5 and 251.5.
    {10001, 50},
    {10000.5, 50},
    {10020, 50},
    {10060, 52},
    {11000, 75},
    {20000, 300},
    // Each bound, one yuan either side, and far enough inside each
    // neighbouring band for the two bands' formulas to differ.
    {99000, 2275},
    {99999, 2300},
    {100000, 2300},
    {100001, 2300},
    {100000.4, 2300},
    {101000, 2320},
    {100025, 2300},  // 2000.5
    {100075, 2302},  // 2001.5
    {150000, 3300},
    {199000, 4280},
    {199999, 4300},
    {200000, 4300},
    {200001, 4300},
    {201000, 4315},
    {200300, 4304},  // 3004.5
    {200100, 4302},  // 3001.5
    {499000, 8785},
    {499999, 8800},
    {500000, 8800},
    {500001, 8800},
    {501000, 8810},
    {500050, 8800},  // 5000.5
    {500150, 8802},  // 5001.5
    {999000, 13790},
    {999999, 13800},
    {1000000, 13800},
    {1000001, 13800},
    {1001000, 13809},
    {1000500, 13804},  // 9004.5
    {1001500, 13814},  // 9013.5
    {1234567, 15911},
    // 1337500 * 0.009 is 12037.5 in decimals but 12037.499999999998 as a
    // double, which is what is rounded.
    {1337500, 16837},
    {1999000, 22791},
    {1999999, 22800},
    {2000000, 22800},
    {2000001, 22800},
    {2001000, 22808},
    {2000062.5, 22800},  // 16000.5
    {2000187.5, 22802},  // 16001.5
    {4999000, 46792},
    {4999999, 46800},
    {5000000, 46800},
    {5000001, 46800},
    {5001000, 46807},
    {5001500, 46810},  // 35010.5
    {5000500, 46804},  // 35003.5
    {9999000, 81793},
    {9999999, 81800},
    {10000000, 81800},
    {10000001, 81800},
    {10001000, 81806},
    {10000750, 81804},  // 60004.5
    {10000250, 81802},  // 60001.5
    {19999000, 141794},
    {19999999, 141800},
    {20000000, 141800},
    {20000001, 141800},
    {20001000, 141805},
    {20000100, 141800},  // 100000.5
    {20000300, 141802},  // 100001.5
    {30000000, 191800},
};

class PropertyCaseFeeTable : public testing::TestWithParam<FeeCase> {};

TEST_P(PropertyCaseFeeTable, FollowsTheSchedule)
{
    ExpectSameDouble(fees::PropertyCaseFee(GetParam().amount), GetParam().fee);
}

INSTANTIATE_TEST_SUITE_P(Amounts, PropertyCaseFeeTable, testing::ValuesIn(kPropertyCases),
                         [](const testing::TestParamInfo<FeeCase>& info) {
                             return CaseName(info.index, AmountLabel(info.param.amount));
                         });

// The schedule as the national measures state it: 50 yuan for the first
// 10,000 and a rate on each further part. Evaluated here in exact integer
// arithmetic (tenths of a fen), independently of the whole-amount form.
struct LegalBand {
    std::int64_t upper;      // inclusive; the next band starts above it
    std::int64_t perMille;   // rate on the part within the band
};

constexpr std::int64_t kFirstPart = 10000;
constexpr std::int64_t kFirstPartFee = 50;
constexpr LegalBand kLegalBands[] = {
    {100000, 25}, {200000, 20}, {500000, 15}, {1000000, 10}, {2000000, 9},
    {5000000, 8}, {10000000, 7}, {20000000, 6}, {std::numeric_limits<std::int64_t>::max(), 5},
};

// Cumulative fee of a whole-yuan amount, in thousandths of a yuan.
std::int64_t CumulativeFeeMilli(std::int64_t amount)
{
    std::int64_t fee = kFirstPartFee * 1000;
    std::int64_t start = kFirstPart;
    for (const LegalBand& band : kLegalBands) {
        if (amount <= start)
            break;
        const std::int64_t part = (amount < band.upper ? amount : band.upper) - start;
        fee += part * band.perMille;
        start = band.upper;
    }
    return fee;
}

// Every whole amount within 2,000 yuan of each bound: where the exact
// cumulative fee is not a half, both forms must round to the same yuan;
// at an exact half the whole-amount form may land on either neighbour,
// depending on which side of the half the double product falls.
TEST(PropertyCaseFeeSweep, AgreesWithTheCumulativeFormAroundEveryBound)
{
    std::int64_t bounds[std::size(kLegalBands)] = {kFirstPart};
    for (std::size_t i = 0; i + 1 < std::size(kLegalBands); ++i)
        bounds[i + 1] = kLegalBands[i].upper;

    int mismatches = 0;
    for (const std::int64_t bound : bounds) {
        for (std::int64_t amount = bound - 2000; amount <= bound + 2000; ++amount) {
            const std::int64_t exact = CumulativeFeeMilli(amount);
            const std::int64_t below = exact / 1000;
            const std::int64_t remainder = exact % 1000;
            const double fee = fees::PropertyCaseFee(static_cast<double>(amount));
            bool agrees = false;
            if (remainder < 500)
                agrees = fee == static_cast<double>(below);
            if (remainder > 500)
                agrees = fee == static_cast<double>(below + 1);
            if (remainder == 500)
                agrees = fee == static_cast<double>(below) || fee == static_cast<double>(below + 1);
            if (!agrees && ++mismatches <= 10)
                ADD_FAILURE() << "amount " << amount << ": fee " << fee << ", cumulative " << exact << "/1000";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Never below 50, always whole, never falling as the amount grows.
TEST(PropertyCaseFeeSweep, IsWholeAndRisesWithTheAmount)
{
    double previous = fees::PropertyCaseFee(-1);
    for (double amount = 0; amount <= 25000000; amount += 97.25) {
        const double fee = fees::PropertyCaseFee(amount);
        ASSERT_GE(fee, previous) << "amount " << amount;
        ASSERT_GE(fee, 50) << "amount " << amount;
        ASSERT_EQ(fee, std::trunc(fee)) << "amount " << amount;
        previous = fee;
    }
}

}  // namespace
}  // namespace fees_test
