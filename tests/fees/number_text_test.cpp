/*
 * Checks the functions that write numbers and ranges as text, each against a table whose rows
 * become separate tests. The plain number table is shared with the locale tests, while the other
 * two are defined here. The tables build on each other: a range reads as the plain text of its low
 * end, two dashes, and the blanked text of its high end.
 */
#include "fees/fee_text.h"

#include "case_support.h"
#include "text_cases.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace fees_test {
namespace {

class NumberTextTable : public testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextTable, WritesPlainText)
{
    EXPECT_EQ(fees::NumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextTable, testing::ValuesIn(kNumberTextCases),
                         [](const testing::TestParamInfo<NumberTextCase>& info) {
                             return CaseName(info.index, info.param.text);
                         });

struct BlankedCase {
    double value;
    std::string_view text;
};

// The first character is the sign's place: a minus for negative values, otherwise a blank.
// Negative zero counts as zero and gets the blank. Large and small magnitudes switch to an
// exponent with its own sign and at least two digits, as in " 1E+15" and "-1.5E-05".
constexpr BlankedCase kBlankedCases[] = {
    {50, " 50"},
    {-50, "-50"},
    {0, " 0"},
    {-0.0, " 0"},
    {12.5, " 12.5"},
    {-0.25, "-0.25"},
    {1e15, " 1E+15"},
    {-1.5e-5, "-1.5E-05"},
    {std::numeric_limits<double>::infinity(), " INF"},
};

class BlankedNumberTextTable : public testing::TestWithParam<BlankedCase> {};

TEST_P(BlankedNumberTextTable, PutsABlankInPlaceOfAPlusSign)
{
    EXPECT_EQ(fees::BlankedNumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, BlankedNumberTextTable, testing::ValuesIn(kBlankedCases),
                         [](const testing::TestParamInfo<BlankedCase>& info) {
                             return CaseName(info.index, info.param.text);
                         });

struct RangeCase {
    double low;
    double high;
    std::string_view text;
};

// The blank after the dashes is the high end's sign place, so a negative high end fills it: -5 and
// -1 give "-5", "--" and "-1", which run together as "-5---1". The low end has no such blank.
constexpr RangeCase kRangeCases[] = {
    {50, 300, "50-- 300"},
    {100, 500, "100-- 500"},
    {1150, 1400, "1150-- 1400"},
    {550, 800, "550-- 800"},
    {850, 1250, "850-- 1250"},
    {0, 0, "0-- 0"},
    {-0.0, 5, "0-- 5"},
    {-5, 10, "-5-- 10"},
    {-5, -1, "-5---1"},
    {12.5, 1e15, "12.5-- 1E+15"},
};

class RangeTextTable : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeTextTable, KeepsTheInnerBlank)
{
    EXPECT_EQ(fees::RangeText(GetParam().low, GetParam().high), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeTextTable, testing::ValuesIn(kRangeCases),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             // googletest wants unique names of letters, digits and underscores,
                             // which a text like "-5-- 10" is not by itself.
                             return CaseName(info.index, info.param.text);
                         });

}  // namespace
}  // namespace fees_test
