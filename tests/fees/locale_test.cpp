/*
 * Runs the reading and writing functions under four process-wide locales and expects the same
 * results in each. The fixture installs the locale named by the test parameter before a test and
 * puts the earlier C and C++ locales back after it, so later tests in the process start from the
 * same state. One test proves that the locale really governs the C library, which gives the others
 * their meaning. The rest replay the shared case tables and a few fixed values.
 */
#include "fees/amount_reading.h"
#include "fees/exact_amount.h"
#include "fees/fee_explanation.h"
#include "fees/fee_text.h"
#include "fees/uppercase_amount.h"

#include "case_support.h"
#include "text_cases.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>

namespace fees_test {
namespace {

// Reading and writing must not follow the C or C++ locale: a user whose
// system writes "1,5" still types and sees "1.5".
class UnderLocale : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Passing null only queries. The name is copied because a later setlocale call may
        // overwrite the buffer it points to.
        savedC_ = std::setlocale(LC_ALL, nullptr);
        try {
            std::locale::global(std::locale(GetParam()));  // sets the C locale too
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
        }
    }

    void TearDown() override
    {
        // The order matters: installing a named C++ locale also sets the C locale, so the saved C
        // name must be applied last.
        std::locale::global(savedCpp_);
        std::setlocale(LC_ALL, savedC_.c_str());
    }

private:
    std::string savedC_;
    // Default construction captures the global C++ locale, and that happens before SetUp replaces
    // it.
    std::locale savedCpp_;
};

TEST_P(UnderLocale, IsInEffect)
{
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), GetParam());
    // The C library itself does follow it: the decimal point it writes is
    // the locale's own.
    char written[16];
    std::snprintf(written, sizeof written, "%.1f", 1.5);
    const char* point = std::localeconv()->decimal_point;
    EXPECT_EQ(std::string(written), std::string("1") + point + "5");
}

TEST_P(UnderLocale, ReadAmountReadsAlike)
{
    for (const ReadCase& row : kReadCases) {
        SCOPED_TRACE(std::string(row.text));
        ExpectSameDouble(fees::ReadAmount(row.text), row.amount);
    }
}

TEST_P(UnderLocale, NumberTextWritesAlike)
{
    for (const NumberTextCase& row : kNumberTextCases) {
        SCOPED_TRACE(std::string(row.text));
        EXPECT_EQ(fees::NumberText(row.value), row.text);
    }
}

TEST_P(UnderLocale, RangeTextWritesAlike)
{
    EXPECT_EQ(fees::RangeText(1150.5, 1400.25), "1150.5-- 1400.25");
}

TEST_P(UnderLocale, ExplanationsAndUppercaseWriteAlike)
{
    EXPECT_EQ(fees::UppercaseFeeText("1650.5").value_or(""), "人民币壹仟陆佰伍拾元伍角");
    EXPECT_EQ(fees::UppercaseFeeText("550-- 800").value_or(""), "人民币伍佰伍拾元至捌佰元");
    // Refused even under de_DE and fr_FR, where the comma is the decimal point.
    EXPECT_FALSE(fees::UppercaseFeeText("1,5").has_value());
    // 12345.67 * 25 / 1000 is 308.64175, with no digit rounded away.
    EXPECT_EQ(fees::ExactAmount::FromDouble(12345.67).TimesPerMille(25).Text(), "308.64175");
    const fees::Explanation explanation = fees::ExplainPaymentOrder("100000.5");
    EXPECT_EQ(explanation.reading.amount, 100000.5);
    EXPECT_EQ(explanation.exact.low.Text(), "766.67");
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale,
                         testing::Values("C", "zh_CN.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return CaseName(info.index, info.param);
                         });

}  // namespace
}  // namespace fees_test
