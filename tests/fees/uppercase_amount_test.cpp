/*
 * Checks the wording of money amounts in Chinese financial uppercase, first from a double and then
 * from text holding one amount or a range. Two tables of inputs and expected words each drive a
 * parameterized test, in which a null expectation means the function must return an empty
 * optional. A separate loop builds its amounts by repeated multiplication, so that each digit
 * position is tried alone and then with a final 1. The tests share no state and may run in any
 * order.
 */
#include "fees/uppercase_amount.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace fees_test {
namespace {

struct UppercaseCase {
    double amount;
    const char* words;  // nullptr: not written
};

// 整 closes only amounts without 角 or 分. A zero 角 is written as 零 only when yuan come before it:
// 1.05 gives 壹元零伍分, but 0.05 just 伍分. Amounts such as 6007.14 have no exact double, so the nearest
// one must still count as whole fen, while 12.345 is refused. 9999999999999998 is the largest
// double below the refused 1e16, since doubles there lie 2 apart.
const UppercaseCase kUppercaseCases[] = {
    // The examples of the published rules and of the calculators.
    {3300, "人民币叁仟叁佰元整"},
    {1005, "人民币壹仟零伍元整"},
    {10, "人民币壹拾元整"},
    {105000, "人民币壹拾万零伍仟元整"},
    {0, "人民币零元整"},
    {-0.0, "人民币零元整"},
    {1650.5, "人民币壹仟陆佰伍拾元伍角"},
    {1409.5, "人民币壹仟肆佰零玖元伍角"},
    {6007.14, "人民币陆仟零柒元壹角肆分"},
    {1680.32, "人民币壹仟陆佰捌拾元叁角贰分"},
    {107000.53, "人民币壹拾万零柒仟元伍角叁分"},
    // 角 and 分; a zero 角 before 分 is written.
    {16409.02, "人民币壹万陆仟肆佰零玖元零贰分"},
    {325.04, "人民币叁佰贰拾伍元零肆分"},
    {0.5, "人民币伍角"},
    {0.05, "人民币伍分"},
    {0.55, "人民币伍角伍分"},
    {1.05, "人民币壹元零伍分"},
    {0.1, "人民币壹角"},
    // Zeros in every position of a group and across groups.
    {1, "人民币壹元整"},
    {11, "人民币壹拾壹元整"},
    {101, "人民币壹佰零壹元整"},
    {110, "人民币壹佰壹拾元整"},
    {1001, "人民币壹仟零壹元整"},
    {1010, "人民币壹仟零壹拾元整"},
    {1100, "人民币壹仟壹佰元整"},
    {10101, "人民币壹万零壹佰零壹元整"},
    {10010, "人民币壹万零壹拾元整"},
    {100100, "人民币壹拾万零壹佰元整"},
    {110000, "人民币壹拾壹万元整"},
    {1000010, "人民币壹佰万零壹拾元整"},
    {10000001, "人民币壹仟万零壹元整"},
    {20304050, "人民币贰仟零叁拾万零肆仟零伍拾元整"},  // 万位 zero before 仟: one 零
    {20314050, "人民币贰仟零叁拾壹万肆仟零伍拾元整"},
    // 万 and 亿 boundaries.
    {9999, "人民币玖仟玖佰玖拾玖元整"},
    {10000, "人民币壹万元整"},
    {10001, "人民币壹万零壹元整"},
    {99999999, "人民币玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"},
    {100000000, "人民币壹亿元整"},
    {100000001, "人民币壹亿零壹元整"},
    {100010000, "人民币壹亿零壹万元整"},
    {100100000, "人民币壹亿零壹拾万元整"},
    {110000000, "人民币壹亿壹仟万元整"},
    {1000000000, "人民币壹拾亿元整"},
    {123456789, "人民币壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元整"},
    {999999999999, "人民币玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元整"},
    {1000000000000, "人民币壹万亿元整"},
    {1000000000001, "人民币壹万亿零壹元整"},
    {1000100000000, "人民币壹万零壹亿元整"},
    {1000000010000, "人民币壹万亿零壹万元整"},
    {12345678901234, "人民币壹拾贰万叁仟肆佰伍拾陆亿柒仟捌佰玖拾万零壹仟贰佰叁拾肆元整"},
    {1e15, "人民币壹仟万亿元整"},
    {9999999999999998, "人民币玖仟玖佰玖拾玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾捌元整"},
    {1000000000000.5, "人民币壹万亿元伍角"},
    // Not written.
    {1e16, nullptr},
    {-1, nullptr},
    {-0.5, nullptr},
    {0.001, nullptr},
    {12.345, nullptr},
};

class UppercaseYuanTable : public testing::TestWithParam<UppercaseCase> {};

TEST_P(UppercaseYuanTable, WritesFinancialUppercase)
{
    // The streamed *words below is evaluated only when the expectation fails, that is when a value
    // exists, so an empty optional is never dereferenced.
    const std::optional<std::string> words = fees::UppercaseYuan(GetParam().amount);
    if (GetParam().words == nullptr) {
        EXPECT_FALSE(words.has_value()) << *words;
    } else {
        // ASSERT leaves the test here on an empty result, before the next line dereferences it.
        ASSERT_TRUE(words.has_value());
        EXPECT_EQ(*words, GetParam().words);
    }
}

INSTANTIATE_TEST_SUITE_P(Amounts, UppercaseYuanTable, testing::ValuesIn(kUppercaseCases),
                         [](const testing::TestParamInfo<UppercaseCase>& info) {
                             // Test names must be unique within a suite, so the index goes in with
                             // the amount's label.
                             return CaseName(info.index, AmountLabel(info.param.amount));
                         });

// Powers of ten: one digit in every position, zeros in all the others, and
// the same with a 1 at the end.
TEST(UppercaseYuan, EveryPositionAlone)
{
    // Entry k words 10 to the power k, without the prefix and 元整 that the loop adds. From k = 12
    // the 亿 count itself reaches 万, hence 壹万亿.
    const char* const powers[] = {
        "壹",       "壹拾",     "壹佰",     "壹仟",     "壹万",       "壹拾万",     "壹佰万",     "壹仟万",
        "壹亿",     "壹拾亿",   "壹佰亿",   "壹仟亿",   "壹万亿",     "壹拾万亿",   "壹佰万亿",   "壹仟万亿",
    };
    // Repeated multiplication stays exact: every power up to 1e15, and that power plus 1, is below
    // 2^53.
    double power = 1;
    for (int k = 0; k < 16; ++k, power *= 10) {
        SCOPED_TRACE(k);
        EXPECT_EQ(fees::UppercaseYuan(power).value_or("-"), std::string("人民币") + powers[k] + "元整");
        // 零 needs a gap between the two digits: 1 + 1 is 2 and 10 + 1 is 壹拾壹, while 101 is the
        // first with one, 壹佰零壹.
        if (k >= 2) {
            EXPECT_EQ(fees::UppercaseYuan(power + 1).value_or("-"), std::string("人民币") + powers[k] + "零壹元整");
        }
    }
}

struct FeeTextCase {
    std::string_view text;
    // nullptr where the text must be refused.
    const char* words;
};

// The whole text must be a number or two numbers joined by a double hyphen, with blanks allowed
// around them. This is stricter than the leading-number rule of ReadAmount, which takes 12 from
// "12元" and 0 from "1E400"; here both are refused instead of being worded as 12 or zero yuan.
const FeeTextCase kFeeTextCases[] = {
    {"3300", "人民币叁仟叁佰元整"},
    {" 3300 ", "人民币叁仟叁佰元整"},
    {"1650.5", "人民币壹仟陆佰伍拾元伍角"},
    {"550-- 800", "人民币伍佰伍拾元至捌佰元"},
    {"50--100", "人民币伍拾元至壹佰元"},
    {"1000--10000", "人民币壹仟元至壹万元"},
    {"50.5-- 300.25", "人民币伍拾元伍角至叁佰元贰角伍分"},
    {"１０", "人民币壹拾元整"},
    {"1E+15", "人民币壹仟万亿元整"},
    // Not a number or a range.
    {"", nullptr},
    {"   ", nullptr},
    {"abc", nullptr},
    {"12元", nullptr},
    {"1,000", nullptr},
    {"50--", nullptr},
    {"--50", nullptr},
    {"50-100", nullptr},
    {"50--100--200", nullptr},
    {"50--100元", nullptr},
    {"-5", nullptr},
    {"50---5", nullptr},
    {"1E400", nullptr},
    {"1E16", nullptr},
    {"0.125", nullptr},
};

class UppercaseFeeTextTable : public testing::TestWithParam<FeeTextCase> {};

TEST_P(UppercaseFeeTextTable, WritesANumberOrARange)
{
    const std::optional<std::string> words = fees::UppercaseFeeText(GetParam().text);
    if (GetParam().words == nullptr) {
        EXPECT_FALSE(words.has_value()) << *words;
    } else {
        ASSERT_TRUE(words.has_value());
        EXPECT_EQ(*words, GetParam().words);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, UppercaseFeeTextTable, testing::ValuesIn(kFeeTextCases),
                         [](const testing::TestParamInfo<FeeTextCase>& info) {
                             // The raw text cannot serve as a test name: gtest accepts only ASCII
                             // letters, digits and underscores, and rows here are empty, blank or
                             // hold 元.
                             return CaseName(info.index, info.param.text);
                         });

}  // namespace
}  // namespace fees_test
