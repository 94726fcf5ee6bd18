/*
 * Checks the exact arithmetic that fee explanations rest on: building amounts from doubles, whole
 * numbers and decimal digits, writing them as text, adding, comparing, halving and rounding them
 * half to even. Tables hold the expected text of chosen values, and the last test sweeps a whole
 * range against integer arithmetic. Several cases are picked to cross from the 128-bit form into
 * the long one, since both have to give the same answers.
 */
#include "fees/exact_amount.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace fees_test {
namespace {

using fees::ExactAmount;

// Goes by the shortest decimal of the double, so D(0.1) is exactly one tenth and D(0.1) + D(0.2)
// is exactly 0.3. OfBinaryValue, used further down, takes the double's full binary value instead.
ExactAmount D(double value) { return ExactAmount::FromDouble(value); }

struct TextCase {
    const char* label;
    ExactAmount value;
    std::string text;
    // The number of decimals, or -1 for a value such as 50/3 that no finite decimal can write.
    int decimals;
};

// TimesPerMille multiplies by thousandths, so 20 x 25 / 1000 is 0.5. A value that is not a decimal
// is written rounded to two places: 0.016 / 3 = 0.00533… becomes 0.01, while 0.0149 / 3 = 0.00496…
// becomes 0.
const TextCase kTextCases[] = {
    {"zero", ExactAmount(), "0", 0},
    {"whole", ExactAmount::Whole(2300), "2300", 0},
    {"negative whole", ExactAmount::Whole(-200), "-200", 0},
    {"shortest decimal of a double", D(0.1), "0.1", 1},
    {"sum of doubles is exact", D(0.1) + D(0.2), "0.3", 1},
    {"amount with fen", D(12345.67), "12345.67", 2},
    {"rate in thousandths", D(90000).TimesPerMille(25), "2250", 0},
    {"part times 2.5 %", D(20).TimesPerMille(25), "0.5", 1},
    {"0.5 % of 1 yuan", D(1).TimesPerMille(5), "0.005", 3},
    {"half of an odd fee", D(51).DividedBy(2), "25.5", 1},
    {"half of a half", D(25.5).DividedBy(2), "12.75", 2},
    {"a third rounds for text", D(50).DividedBy(3), "16.67", -1},
    {"two thirds rounds up", D(200).DividedBy(3), "66.67", -1},
    {"third of a multiple of 3 is decimal", D(2301).DividedBy(3), "767", 0},
    {"thirds add up", D(1).DividedBy(3) + D(2).DividedBy(3), "1", 0},
    {"tiny third", D(0.016).DividedBy(3), "0.01", -1},
    {"tinier third", D(0.0149).DividedBy(3), "0", -1},
    {"negative third", -D(50).DividedBy(3), "-16.67", -1},
    {"large", D(1e30), "1000000000000000000000000000000", 0},
    {"very large", D(1.5e300), "1.5E+300", 0},
    {"very small", D(1e-300), "1E-300", 300},
    {"negative zero", D(-0.0), "0", 0},
    {"difference", D(50) - D(50.5), "-0.5", 1},
};

class ExactAmountText : public testing::TestWithParam<TextCase> {};

TEST_P(ExactAmountText, WritesTheExactDecimal)
{
    const TextCase& row = GetParam();
    EXPECT_EQ(row.value.Text(), row.text);
    // Decimals() is compared just for finite decimals; for the rest the row's -1 is a marker and
    // not an expected count.
    if (row.decimals >= 0) {
        EXPECT_TRUE(row.value.IsDecimal());
        EXPECT_EQ(row.value.Decimals(), row.decimals);
    } else {
        EXPECT_FALSE(row.value.IsDecimal());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ExactAmountText, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             return CaseName(info.index, info.param.label);
                         });

TEST(ExactAmount, ComparesExactly)
{
    // The right side is the next double above 10000, so a comparison with any tolerance would fail
    // here.
    EXPECT_LT(D(10000), D(10000.000000000002));
    // The decimal stops after fifteen sixes, so it lies just below 50/3 although it is the nearest
    // kind of value a double can offer.
    EXPECT_GT(D(50).DividedBy(3), D(16.666666666666666));
    EXPECT_EQ(D(1).DividedBy(3), D(2).DividedBy(6));
    EXPECT_EQ(D(0.5), ExactAmount::Whole(1).DividedBy(2));
    EXPECT_EQ((D(50) - D(50.5)).Abs(), D(0.5));
    EXPECT_TRUE(D(-3) < ExactAmount());
}

// Sums and comparisons of decimals are made in 128 bits while both sides,
// brought to one exponent, stay below 10^38, and with whole numbers of any
// size beyond: every case here crosses that line on one side or in the sum.
TEST(ExactAmount, SumsAndComparesAcrossThe128BitForm)
{
    // FromDecimal gives a result that has to be dereferenced, so the digits passed in must be ones
    // it accepts.
    const auto X = [](const std::string& digits) { return *ExactAmount::FromDecimal(digits); };
    const std::string nines(38, '9');
    struct Case {
        std::string a, b, sum;
    };
    const Case cases[] = {
        {nines, "1", "1" + std::string(38, '0')},              // the sum leaves the form
        {nines.substr(1) + ".9", "0.1", "1" + std::string(37, '0')},  // 38 digits with a decimal
        {"1" + std::string(20, '0'), "0.000000000000000001", "1" + std::string(20, '0') + ".000000000000000001"},
        {"12345.67", "0.0000000000000000000000000000000001", "12345.6700000000000000000000000000000001"},
        {"1" + std::string(45, '0'), "2.5", "1" + std::string(44, '0') + "2.5"},  // limbs on one side
        {"19999999.99", "0.01", "20000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " + " + c.b);
        const ExactAmount a = X(c.a);
        const ExactAmount b = X(c.b);
        // The sum is checked in both orders, because the two sides may be held in different forms,
        // and then taken apart again: subtracting either side has to bring back the other exactly,
        // also when the sum has left the 128-bit form.
        EXPECT_EQ((a + b).PlainText(), c.sum);
        EXPECT_EQ((b + a).PlainText(), c.sum);
        EXPECT_EQ((a + b - b).PlainText(), a.PlainText());
        EXPECT_EQ((b - (a + b)).PlainText(), "-" + a.PlainText());
        EXPECT_TRUE(a + b > a);
        EXPECT_TRUE(-(a + b) < -a);
        EXPECT_TRUE(a + b - a == b);
        EXPECT_EQ(a <=> a + b, std::strong_ordering::less);
    }
}

TEST(ExactAmount, KnowsHalves)
{
    EXPECT_TRUE(D(50.5).IsHalf());
    EXPECT_TRUE(D(-0.5).IsHalf());
    EXPECT_FALSE(D(50.25).IsHalf());
    EXPECT_FALSE(D(50).IsHalf());
    EXPECT_FALSE(D(5).IsHalf());
    // 3/6 is a half, but a third of it is 1/6: the check has to look at the reduced value and not
    // at the numbers it was built from.
    EXPECT_FALSE(D(3).DividedBy(6).DividedBy(3).IsHalf());
}

// Half to even, the calculator's rounding, for a table of the values an
// explanation rounds: halves either way, values just off a half, decimals
// of 40 digits and more (a double's exact expansion), and fractions that
// are not decimals.
TEST(ExactAmount, RoundsHalfToEven)
{
    const auto decimal = [](const char* digits) { return *ExactAmount::FromDecimal(digits); };
    // The two rows with 47 decimals differ from a tie in the last digit alone, so 2.500…01 goes to
    // 3 and 3.499…99 to 3 as well. The 39-digit rows are true ties: …789.5 goes up to the even
    // …790 and …788.5 stays at …788.
    const struct {
        ExactAmount value;
        std::string rounded;
    } cases[] = {
        {D(2.5), "2"},
        {D(3.5), "4"},
        {D(-2.5), "-2"},
        {D(-3.5), "-4"},
        {D(0.5), "0"},
        {D(0.49), "0"},
        {D(0.51), "1"},
        {D(12037.5), "12038"},
        {D(12038.5), "12038"},
        {D(2300), "2300"},
        {D(1e30), "1000000000000000000000000000000"},
        {ExactAmount(), "0"},
        {ExactAmount::OfBinaryValue(12037.499999999998), "12037"},
        {ExactAmount::OfBinaryValue(0.1), "0"},
        {decimal("2.50000000000000000000000000000000000000000000001"), "3"},
        {decimal("3.49999999999999999999999999999999999999999999999"), "3"},
        {decimal("123456789012345678901234567890123456789.5"), "123456789012345678901234567890123456790"},
        {decimal("123456789012345678901234567890123456788.5"), "123456789012345678901234567890123456788"},
        {D(50).DividedBy(3), "17"},
        {D(49).DividedBy(3), "16"},
        {-D(50).DividedBy(3), "-17"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.value.RoundedHalfEven().PlainText(), row.rounded) << row.value.PlainText();
}

// Every thousandth from -20 to 20 against whole-number arithmetic, each tie
// going to the even neighbour; and the same plus 10^-45, 48 decimals that
// take the long form, where a tie's dropped digits are just above half.
TEST(ExactAmount, RoundsEveryThousandthHalfToEven)
{
    const ExactAmount tiny = *ExactAmount::FromDecimal("0.000000000000000000000000000000000000000000001");
    for (const bool nudged : {false, true}) {
        for (long long n = -20000; n <= 20000; ++n) {
            const long long magnitude = n < 0 ? -n : n;
            long long whole = magnitude / 1000;
            const long long rest = magnitude % 1000;
            // A plain tie goes up just when the whole part is odd; a nudged one is past the half
            // and goes up regardless. For n = 2500, whole is 2 and rest 500: the plain value gives
            // 2 and the nudged one 3.
            if (rest > 500 || (rest == 500 && (nudged || whole % 2 != 0)))
                ++whole;
            // A negative value that rounds to zero is written without a sign: -300 thousandths
            // gives "0" and not "-0".
            const std::string expected = (n < 0 && whole != 0 ? "-" : "") + std::to_string(whole);
            ExactAmount value = ExactAmount::Whole(magnitude).TimesPerMille(1);
            if (nudged)
                value = value + tiny;
            // The sign is put on after the nudge, so the nudge moves a negative value away from
            // zero too and the expectation computed from the magnitude holds for both signs.
            if (n < 0)
                value = -value;
            EXPECT_EQ(value.RoundedHalfEven().PlainText(), expected) << n << (nudged ? " + 10^-45" : "");
        }
    }
}

}  // namespace
}  // namespace fees_test
