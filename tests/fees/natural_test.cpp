// Whole numbers on both sides of 10^38, where the 128-bit form gives way to
// limbs: every operation must agree with the other form. Expected values are
// Python's big integers.
#include "fees/natural.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fees::Natural;

Natural N(const std::string& digits) { return Natural::FromDigits(digits); }

// Nines(38) is 10^38 - 1, the last value below the boundary, so adding 1 to it crosses over.
std::string Nines(int count) { return std::string(static_cast<std::size_t>(count), '9'); }

TEST(Natural, SumsDifferencesAndProductsAcrossTheBoundary)
{
    struct Case {
        std::string a, b, sum;
    };
    // The first row crosses the boundary, the second stays just below it, and the third adds two
    // operands that both lie beyond it.
    const Case cases[] = {
        {Nines(38), "1", "1" + std::string(38, '0')},
        {Nines(37), "1", "1" + std::string(37, '0')},
        {"1" + std::string(40, '0'), Nines(40), "1" + Nines(40)},
        {Nines(57), "1", "1" + std::string(57, '0')},  // a carry through three limbs
        {"12345678901234567890123456789012345678901234567890", "98765432109876543210987654321098765432109876543210",
         "111111111011111111101111111110111111111011111111100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " + " + c.b);
        EXPECT_EQ((N(c.a) + N(c.b)).Digits(), c.sum);
        EXPECT_EQ((N(c.b) + N(c.a)).Digits(), c.sum);
        // Each sum is taken back to both operands, so a subtraction that starts in the long form
        // must also give the right digits when its result is small enough for the short one.
        EXPECT_EQ((N(c.sum) - N(c.b)).Digits(), N(c.a).Digits());
        EXPECT_EQ((N(c.sum) - N(c.a)).Digits(), N(c.b).Digits());
        EXPECT_TRUE(N(c.sum) > N(c.a));
        EXPECT_TRUE(N(c.sum) == N(c.a) + N(c.b));
    }
    // The product is 12345 * 10^38 - 12345, hence 12344, then 33 nines, then 87655.
    EXPECT_EQ(N(Nines(38)).Times(12345).Digits(), "1234499999999999999999999999999999999987655");
    EXPECT_EQ(N(Nines(38)).Times(1).Digits(), Nines(38));
    EXPECT_TRUE(N("1" + std::string(38, '0')).Times(0).IsZero());
    EXPECT_EQ(N("123").TimesPowerOfTen(40).Digits(), "123" + std::string(40, '0'));
    // Two neighbours on either side of the boundary: the difference shrinks from 39 digits to one
    // and must still equal a value built directly from 1.
    EXPECT_EQ(N("1" + std::string(38, '0')) - N(Nines(38)), Natural::Of(1));
}

TEST(Natural, QuotientsRemaindersAndTrailingZeros)
{
    std::uint64_t remainder = 0;
    // The dividend is 10^40 + 7. Its digits add up to 8, so dividing by 3 leaves 2, and the
    // quotient ends in 5.
    EXPECT_EQ(N("1" + std::string(39, '0') + "7").DividedBy(3, remainder).Digits(),
              "3333333333333333333333333333333333333335");
    EXPECT_EQ(remainder, 2u);
    // The same variable still holds 2 here, so the zero expected below shows that an exact
    // division overwrites it.
    EXPECT_EQ(N(Nines(20)).DividedBy(9, remainder).Digits(), std::string(20, '1'));
    EXPECT_EQ(remainder, 0u);

    Natural rest;
    const Natural big = N("12345678901234567890123456789012345678901234567890");
    // The 50 digits are cut into the upper 29 and the lower 21. The lower part begins with a 0,
    // which is dropped, so the rest shows only 20 digits.
    EXPECT_EQ(big.DividedByPowerOfTen(21, rest).Digits(), "12345678901234567890123456789");
    EXPECT_EQ(rest.Digits(), "12345678901234567890");
    // With a power longer than the number itself, the quotient is zero and the rest is the whole
    // value.
    EXPECT_TRUE(big.DividedByPowerOfTen(60, rest).IsZero());
    EXPECT_EQ(rest, big);
    // The cut falls exactly at the number's length, and a quotient of zero is written as the empty
    // string, not as "0".
    EXPECT_EQ(N(Nines(38)).DividedByPowerOfTen(38, rest).Digits(), "");
    EXPECT_EQ(rest.Digits(), Nines(38));

    struct Zeros {
        std::string digits;
        int zeros;
        std::string left;
    };
    // The zeros to strip number more than, exactly and fewer than 19. In the fourth row they stand
    // inside the number, so none may go.
    const Zeros zeros[] = {
        {"1" + std::string(40, '0'), 40, "1"},
        {"25" + std::string(19, '0'), 19, "25"},
        {"123" + std::string(37, '0'), 37, "123"},
        {"7" + std::string(45, '0') + "3", 0, "7" + std::string(45, '0') + "3"},
        {"1337500", 2, "13375"},
    };
    for (const Zeros& z : zeros) {
        SCOPED_TRACE(z.digits);
        Natural value = N(z.digits);
        // The call changes the value in place and returns how many zeros it removed, so it must
        // come before the checks on what is left.
        EXPECT_EQ(value.StripTrailingZeros(), z.zeros);
        EXPECT_EQ(value.Digits(), z.left);
        EXPECT_EQ(value, N(z.left));  // one form for each value
        EXPECT_EQ(value.LastDigit(), z.left.back() - '0');
    }
}

// Digits read back as written, in each form: one 64-bit limb, two limbs
// with zeros inside the lower one, and the long form.
TEST(Natural, WritesItsDigits)
{
    for (const std::string& digits :
         {std::string("7"), Nines(19), "1" + std::string(19, '0'), "1" + std::string(18, '0') + "5",
          "2" + std::string(10, '0') + "3" + std::string(19, '0'), Nines(38), "1" + std::string(38, '0'),
          "1" + std::string(30, '0') + "1" + std::string(30, '0')})
        EXPECT_EQ(N(digits).Digits(), digits);
    // Leading zeros are not kept, and empty text and "0" both give zero, whose digits are empty.
    EXPECT_EQ(N("000123").Digits(), "123");
    EXPECT_EQ(N("").Digits(), "");
    EXPECT_EQ(N("0").Digits(), "");
}

}  // namespace
