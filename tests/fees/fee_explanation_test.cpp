/*
 * Checks that a fee explanation agrees with itself and with the fee shown: its steps add up to the
 * exact result, and the shown fee is that result rounded, with a cause that tells why the two
 * differ. A sweep around the band bounds of the schedules in kSchedules tests these rules for many
 * amounts, then compares the result-only explanation with the full one over the same amounts.
 * Smaller tables pin down literal steps, citations, fixed fees, halvings, notes and box texts.
 * Expected and actual values meet as ExactAmount, so the comparisons add no rounding of their own.
 */
#include "fees/fee_explanation.h"

#include "fees/fee_text.h"

#include "case_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace fees_test {
namespace {

using fees::ExactAmount;
using fees::Explanation;
using fees::StepKind;

// Takes the shortest decimal of the double, which is what a typed amount or a whole shown fee
// means. Where the double's own value matters, the tests use OfBinaryValue instead.
ExactAmount D(double value) { return ExactAmount::FromDouble(value); }
const ExactAmount kHalf = ExactAmount::Whole(1).DividedBy(2);

// Turns an amount of the sweep into what a user would type. The sweep later checks that the
// explanation reads exactly the same double back from it.
std::string Text(double amount) { return fees::NumberText(amount); }

// ---- Every schedule across every band ---------------------------------------------------

enum class Derivation { None, Third, Half };

// One schedule with what the sweep has to know about it. The flags choose which rules apply:
// acceptanceFee decides whether halvings are expected, and derivation whether the fee is a share
// of the property-case fee.
struct ScheduleCase {
    const char* label;
    Explanation (*explain)(std::string_view typed, fees::Detail detail);
    std::vector<double> bounds;  // band bounds, and where a maximum starts to apply
    bool acceptanceFee;
    // None: the fee comes straight from the bands. Third and Half: the property-case fee is worked
    // out and rounded first, and the share is taken of that, so two roundings have to be checked.
    Derivation derivation;
};

// Shared by the schedules whose bands are those of the property-case fee, including the ones that
// take a share of it.
const std::vector<double> kPropertyBounds = {10000, 100000, 200000, 500000, 1e6, 2e6, 5e6, 1e7, 2e7};

// Two bounds are not band limits but the amounts where a maximum is reached. Preservation: 30 +
// 990 + 796000 x 0.005 = 5000 at 896000. Bankruptcy: the property-case fee is 141800 at 20000000,
// and 91640000 more at 0.5 % brings it to 600000, half of which is the maximum of 300000, so the
// bound is 111640000.
const ScheduleCase kSchedules[] = {
    {"PropertyCase", fees::ExplainPropertyCase, kPropertyBounds, true, Derivation::None},
    {"IntellectualProperty", fees::ExplainIntellectualProperty, kPropertyBounds, true, Derivation::None},
    {"Divorce", fees::ExplainDivorce, {200000}, true, Derivation::None},
    {"PersonalityRights", fees::ExplainPersonalityRights, {50000, 100000}, true, Derivation::None},
    {"Execution", fees::ExplainExecution, {10000, 500000, 5e6, 1e7}, false, Derivation::None},
    {"Preservation", fees::ExplainPreservation, {1000, 100000, 896000}, false, Derivation::None},
    {"PaymentOrder", fees::ExplainPaymentOrder, kPropertyBounds, false, Derivation::Third},
    {"Bankruptcy", fees::ExplainBankruptcy,
     {10000, 100000, 200000, 500000, 1e6, 2e6, 5e6, 1e7, 2e7, 111640000}, false, Derivation::Half},
    {"AgencyFee", fees::ExplainAgencyFee, {10000, 100000, 500000, 1e6, 1e7}, false, Derivation::None},
};

// Every bound, one yuan either side, and a yuan-by-yuan sweep around it that
// meets every half-yuan case of rates down to 0.5 %; then a fen-by-fen sweep.
std::vector<double> AmountsAround(const std::vector<double>& bounds)
{
    // A negative amount, zero and one yuan lie outside the sweeps around the bounds, so they are
    // added by hand. Zero also takes the intellectual-property case without an amount.
    std::vector<double> amounts = {-5, 0, 1};
    for (const double bound : bounds) {
        // At 0.5 % a half-yuan tie comes every 200 yuan, at 100 and 300 past a bound. Going 300
        // either way therefore meets ties with an even and an odd whole part, such as 0.5 and 1.5.
        for (int step = -300; step <= 300; ++step)
            amounts.push_back(bound + step);
        // From 199 to 201 yuan past the bound in hundredths, where 0.5 % comes to about one yuan
        // and the fee has decimals beyond the half yuan.
        for (int fen = -100; fen <= 100; ++fen)
            amounts.push_back(bound + 200 + fen / 100.0);
    }
    return amounts;
}

// The shown fee is within half a yuan of the exact result; where it is a
// whole half away, the exact result is a half and the cause says which way
// the calculator went: to the even yuan, or across by its double product.
void ExpectRoundedFrom(double shown, const ExactAmount& exact, const std::optional<fees::CalculatorEnd>& way)
{
    // The shown double goes in by its binary value, so the difference is exact and a tie can be
    // told from a value just beside it.
    const ExactAmount difference = ExactAmount::OfBinaryValue(shown) - exact;
    EXPECT_LE(difference.Abs(), kHalf) << "shown " << shown << ", exact " << exact.Text(6);
    // Without a way there is no cause to judge, as for a capped fee or a share, and the half-yuan
    // distance is the whole check.
    if (!way)
        return;
    // Cause::None and a zero difference have to come together: a fee that differs must name a
    // cause, and one that does not differ must not.
    EXPECT_EQ(way->cause == fees::Cause::None, difference.IsZero()) << "shown " << shown << ", exact " << exact.Text();
    // Exactly half a yuan apart means a tie, and the parity of the shown fee tells the two causes
    // apart. 50.5 shown as 50 is even, so HalfToEven; 16837.5 shown as 16837 is odd, which half to
    // even cannot give, so DoubleProduct.
    if (difference.Abs() == kHalf) {
        EXPECT_TRUE(exact.IsHalf());
        EXPECT_TRUE(way->cause == fees::Cause::HalfToEven || way->cause == fees::Cause::DoubleProduct)
            << "shown " << shown << ", exact " << exact.Text();
        // To the even yuan exactly when the cause is the half itself.
        EXPECT_EQ(way->cause == fees::Cause::HalfToEven, std::fmod(shown, 2.0) == 0) << shown;
    }
}

// Takes a whole schedule as its parameter and loops over the amounts inside the test, so a failure
// is placed by the SCOPED_TRACE of the typed text rather than by the test's name.
class EveryBand : public testing::TestWithParam<ScheduleCase> {};

TEST_P(EveryBand, ShownFeeIsTheExactResultRounded)
{
    const ScheduleCase& schedule = GetParam();
    for (const double amount : AmountsAround(schedule.bounds)) {
        const std::string typed = Text(amount);
        SCOPED_TRACE(typed);
        const Explanation explanation = schedule.explain(typed, fees::Detail::Full);
        // Has to stop the test here, because back() on an empty vector is undefined and the next
        // lines use it.
        ASSERT_FALSE(explanation.steps.empty());
        // The last step's partial sum is the exact result whatever kind of step it is, so a share
        // or a maximum has to put its outcome into the partial sum as well.
        EXPECT_EQ(explanation.exact.low, explanation.steps.back().partialSum.low);
        EXPECT_EQ(explanation.exact.high, explanation.steps.back().partialSum.high);
        ASSERT_TRUE(explanation.typed.has_value());
        // Compared without tolerance: a text that lost a digit would make the rest of the checks
        // speak of another amount than the one meant.
        EXPECT_EQ(explanation.reading.amount, amount);

        if (schedule.derivation == Derivation::None) {
            // The steps add up to the exact result, and the shown fee is it rounded.
            ExactAmount low;
            ExactAmount high;
            for (const fees::Step& step : explanation.steps) {
                // Per-case fees and band parts are the steps that add. A Share or Cap step
                // restates the sum so far, and a Reference step just points to another rule.
                if (step.kind == StepKind::PerCase || step.kind == StepKind::BandPart) {
                    low = low + step.amount.low;
                    high = high + step.amount.high;
                }
            }
            // Both conditions are needed, the kind of the last step and its capped flag. Under a
            // maximum the parts add up to more than the result: for a preservation of 1000000 they
            // give 5520 against 5000, so the sum is not compared then.
            const bool capped = explanation.steps.back().kind == StepKind::Cap && explanation.steps.back().capped;
            if (!capped) {
                EXPECT_EQ(low, explanation.exact.low);
                EXPECT_EQ(high, explanation.exact.high);
            }
            // Every amount goes through the calculator's bands, but for an
            // intellectual-property case without an amount; a maximum stands
            // after the bands, which are what the cause tells of.
            EXPECT_EQ(explanation.lowWay.has_value(), amount != 0 || schedule.explain != fees::ExplainIntellectualProperty);
            // The cause speaks of the rounding in the bands and not of the maximum put in their
            // place, so for a capped fee it is left out and the distance alone is checked.
            const std::optional<fees::CalculatorEnd> lowWay = capped ? std::nullopt : explanation.lowWay;
            ExpectRoundedFrom(explanation.shownLow, explanation.exact.low, lowWay);
            // The high end is judged by its own way where it has one, and otherwise by the low
            // end's.
            ExpectRoundedFrom(explanation.shownHigh, explanation.exact.high,
                              explanation.highWay ? explanation.highWay : lowWay);
        } else {
            // The calculator rounds the property-case fee first, then takes the
            // share of that; each rounding stays within half a yuan.
            ASSERT_TRUE(explanation.derived.has_value());
            const fees::ShareWay& derived = *explanation.derived;
            const int denominator = schedule.derivation == Derivation::Third ? 3 : 2;
            // The share has to be a third or a half as the table says, since the checks below
            // divide by the table's number and not by the one in the explanation.
            EXPECT_EQ(derived.steps.denominator, denominator);
            // The exact property-case fee: the per-case fee and the band parts.
            ExactAmount propertyExact;
            // Share and Cap steps come after the property-case part in the same list, so they are
            // skipped here; adding them would count the fee twice.
            for (const fees::Step& step : explanation.steps)
                if (step.kind == StepKind::PerCase || step.kind == StepKind::BandPart)
                    propertyExact = propertyExact + step.amount.low;
            EXPECT_EQ(derived.exactPropertyFee, propertyExact);
            // First rounding: from the exact property-case fee to the whole-yuan fee the
            // calculator goes on with, judged with its cause.
            ExpectRoundedFrom(derived.steps.propertyFee, propertyExact, derived.property);
            if (derived.steps.capped) {
                EXPECT_EQ(explanation.shownLow, 300000);
            } else {
                // Second rounding: from the share of the already rounded fee to the shown one. No
                // way is passed, so the distance is checked and not the cause.
                ExpectRoundedFrom(explanation.shownLow, D(derived.steps.propertyFee).DividedBy(denominator), std::nullopt);
            }
            // Against the regulation's exact share: a third stays within half a
            // yuan; a half, rounded twice, within three quarters (1337500: the
            // calculator's 16837 halves to 8418.5 and goes to 8418, the exact
            // half is 8418.75).
            const ExactAmount apart = (D(explanation.shownLow) - explanation.exact.low).Abs();
            // Rounding the property-case fee moves it by at most 1/2. A third of that is 1/6, and
            // a third of a whole number lies at most 1/3 from the nearest yuan, together 1/2. For
            // a half it is 1/4 plus up to 1/2, together 3/4.
            if (denominator == 3)
                EXPECT_LE(apart, kHalf);
            else
                EXPECT_LE(apart, ExactAmount::Whole(3).DividedBy(4));
        }

        if (schedule.acceptanceFee) {
            // Halves of the regulation's exact result, not of the shown fee.
            ASSERT_EQ(explanation.halvings.size(), 3u);
            // The halves are doubled and compared with the exact result instead of halving that
            // result here, so the check does not lean on the same division. Half of a finite
            // decimal is again one, hence IsDecimal.
            for (const fees::Halving& halving : explanation.halvings) {
                EXPECT_EQ(halving.fee.low + halving.fee.low, explanation.exact.low);
                EXPECT_EQ(halving.fee.high + halving.fee.high, explanation.exact.high);
                EXPECT_TRUE(halving.fee.low.IsDecimal());
            }
            EXPECT_EQ(explanation.noHalving, fees::NoHalving::None);
        } else {
            EXPECT_TRUE(explanation.halvings.empty());
            // A fee without halves has to give its reason, so an empty list and NoHalving::None
            // never stand together.
            EXPECT_NE(explanation.noHalving, fees::NoHalving::None);
        }
    }
}

// A table row builds the result alone: everything it promises must be what
// the full explanation holds, at every band and every tie.
void ExpectSameEnd(const fees::ShownEnd& result, const fees::ShownEnd& full)
{
    // Compared by ExpectSameDouble, while the exact fields are compared by value; a result-only
    // end has to match the full one in each field listed here.
    ExpectSameDouble(result.shown.value, full.shown.value);
    EXPECT_EQ(result.shown.exact, full.shown.exact);
    EXPECT_EQ(result.shown.shortest, full.shown.shortest);
    EXPECT_EQ(result.exact, full.exact);
    EXPECT_EQ(result.difference, full.difference);
    EXPECT_EQ(result.cause, full.cause);
    EXPECT_EQ(result.capped, full.capped);
    EXPECT_EQ(result.uppercase, full.uppercase);
}

void ExpectSameWay(const std::optional<fees::CalculatorEnd>& result, const std::optional<fees::CalculatorEnd>& full)
{
    // Presence is compared first and has to match before either side is dereferenced. A failed
    // ASSERT leaves this helper alone, and the calling test goes on.
    ASSERT_EQ(result.has_value(), full.has_value());
    if (!full)
        return;
    EXPECT_EQ(result->cause, full->cause);
    EXPECT_EQ(result->fee.exact, full->fee.exact);
    EXPECT_EQ(result->exactProduct, full->exactProduct);
}

// Explains the same amount twice, with Detail::Full and Detail::Result, and compares what both
// hold. It runs over the same amounts as the test above, so bands, ties and maximums are covered
// alike.
TEST_P(EveryBand, ResultAloneIsTheFullExplanationsResult)
{
    const ScheduleCase& schedule = GetParam();
    for (const double amount : AmountsAround(schedule.bounds)) {
        const std::string typed = Text(amount);
        SCOPED_TRACE(typed);
        const Explanation full = schedule.explain(typed, fees::Detail::Full);
        const Explanation result = schedule.explain(typed, fees::Detail::Result);
        EXPECT_EQ(result.exact.low, full.exact.low);
        EXPECT_EQ(result.exact.high, full.exact.high);
        // The number of steps has to match, but their contents are not compared here. The halvings
        // further down are compared one by one, after their count.
        ASSERT_EQ(result.steps.size(), full.steps.size());
        ExpectSameDouble(result.shownLow, full.shownLow);
        ExpectSameDouble(result.shownHigh, full.shownHigh);
        EXPECT_EQ(result.shownText, full.shownText);
        EXPECT_EQ(result.uppercase, full.uppercase);
        {
            // The inner block ends the trace before the high end is checked, so a failure names
            // the right end.
            SCOPED_TRACE("low end");
            ExpectSameEnd(result.lowEnd, full.lowEnd);
            ExpectSameWay(result.lowWay, full.lowWay);
        }
        {
            SCOPED_TRACE("high end");
            ExpectSameEnd(result.highEnd, full.highEnd);
            ExpectSameWay(result.highWay, full.highWay);
        }
        ASSERT_EQ(result.derived.has_value(), full.derived.has_value());
        // Just the payment-order and bankruptcy schedules have a derived part; for the others both
        // sides have to lack it.
        if (full.derived) {
            EXPECT_EQ(result.derived->exactPropertyFee, full.derived->exactPropertyFee);
            ExpectSameDouble(result.derived->steps.fee, full.derived->steps.fee);
            ExpectSameWay(result.derived->property, full.derived->property);
        }
        ASSERT_EQ(result.halvings.size(), full.halvings.size());
        for (std::size_t i = 0; i < full.halvings.size(); ++i) {
            EXPECT_EQ(result.halvings[i].fee.low, full.halvings[i].fee.low);
            EXPECT_EQ(result.halvings[i].fee.high, full.halvings[i].fee.high);
        }
    }
}

// Gives both EveryBand tests one instance per schedule, named from the row's index and label.
INSTANTIATE_TEST_SUITE_P(Schedules, EveryBand, testing::ValuesIn(kSchedules),
                         [](const testing::TestParamInfo<ScheduleCase>& info) {
                             return CaseName(info.index, info.param.label);
                         });

// ---- Half-yuan cases: the exact result and the shown fee -----------------------------

struct HalfCase {
    // One amount whose exact fee is not a whole yuan, with the fee shown for it and the cause
    // expected for the low end. The exact value is held as text, so a table row shows the decimals
    // a reader can work out by hand.
    const char* label;
    Explanation (*explain)(std::string_view typed, fees::Detail detail);
    const char* typed;
    const char* exact;  // low end
    double shown;
    fees::Cause cause;
};

// kEven is a tie that goes to the even yuan, kRounding a value off the half that goes to the
// nearest yuan, and kDouble a tie that the double arithmetic has pushed to the odd side.
constexpr fees::Cause kEven = fees::Cause::HalfToEven;
constexpr fees::Cause kRounding = fees::Cause::Rounding;
constexpr fees::Cause kDouble = fees::Cause::DoubleProduct;

// The exact column follows from the bands. Property 10020: 50 + 20 x 0.025 = 50.5. Property
// 1337500: 13800 + 337500 x 0.009 = 16837.5, where half to even would give 16838. Execution 10300:
// 50 + 300 x 0.015 = 54.5. Agency 10010: 500 + 10 x 0.04 = 500.4, which is no tie.
const HalfCase kHalfCases[] = {
    {"property 10020: 50.5 to 50", fees::ExplainPropertyCase, "10020", "50.5", 50, kEven},
    {"property 10060: 51.5 to 52", fees::ExplainPropertyCase, "10060", "51.5", 52, kEven},
    {"property 10001: 50.025 to 50", fees::ExplainPropertyCase, "10001", "50.025", 50, kRounding},
    {"property 100025: 2300.5 to 2300", fees::ExplainPropertyCase, "100025", "2300.5", 2300, kEven},
    // 1337500 x 0.009 is 12037.499999999998 as a double.
    {"property 1337500: 16837.5 to 16837", fees::ExplainPropertyCase, "1337500", "16837.5", 16837, kDouble},
    {"property 1819500: 21175.5 to 21175", fees::ExplainPropertyCase, "1819500", "21175.5", 21175, kDouble},
    {"execution 10300: 54.5 to 54", fees::ExplainExecution, "10300", "54.5", 54, kEven},
    {"preservation 1050: 30.5 to 30", fees::ExplainPreservation, "1050", "30.5", 30, kEven},
    {"divorce 200100: 50.5 to 50", fees::ExplainDivorce, "200100", "50.5", 50, kEven},
    {"divorce 200300: 51.5 to 52", fees::ExplainDivorce, "200300", "51.5", 52, kEven},
    {"personality 50050: 100.5 to 100", fees::ExplainPersonalityRights, "50050", "100.5", 100, kEven},
    {"agency 10010: lower 500.4", fees::ExplainAgencyFee, "10010", "500.4", 500, kRounding},
};

class HalfYuan : public testing::TestWithParam<HalfCase> {};

TEST_P(HalfYuan, IsReconciled)
{
    const HalfCase& row = GetParam();
    const Explanation explanation = row.explain(row.typed, fees::Detail::Full);
    EXPECT_EQ(explanation.exact.low.Text(), row.exact);
    EXPECT_EQ(explanation.shownLow, row.shown);
    // Stops the test when there is no low way, since the next line dereferences it.
    ASSERT_TRUE(explanation.lowWay.has_value());
    EXPECT_EQ(explanation.lowWay->cause, row.cause);
}

INSTANTIATE_TEST_SUITE_P(Cases, HalfYuan, testing::ValuesIn(kHalfCases),
                         [](const testing::TestParamInfo<HalfCase>& info) {
                             return CaseName(info.index, info.param.label);
                         });

// ---- The steps of typical cases --------------------------------------------------------

struct StepRow {
    StepKind kind;
    const char* citation;
    const char* base;     // BandPart, Share, Cap
    const char* low;      // the step's amount
    const char* high;
    const char* sumLow;   // the partial sum
    const char* sumHigh;
};

// An explanation to compare step by step: the number, order and contents of the steps all count,
// and after them the text shown for the fee.
struct StepsCase {
    const char* label;
    Explanation (*explain)(std::string_view typed, fees::Detail detail);
    const char* typed;
    std::vector<StepRow> steps;
    std::string shownText;
};

// A band's base is the part of the amount inside it, not the amount itself: 150000 has 90000 at
// 2.5 % = 2250 and 50000 at 2 % = 1000, with the per-case 50 together 3300. A Share takes the last
// sum as its base, 1041800 giving 520900. A Cap also starts from that sum, and its amount replaces
// it: 5520 becomes 5000 and is not added to.
const StepsCase kStepsCases[] = {
    {"property 150000", fees::ExplainPropertyCase, "150000",
     {{StepKind::PerCase, "第十三条第（一）项", "0", "50", "50", "50", "50"},
      {StepKind::BandPart, "第十三条第（一）项", "90000", "2250", "2250", "2300", "2300"},
      {StepKind::BandPart, "第十三条第（一）项", "50000", "1000", "1000", "3300", "3300"}},
     "3300"},
    {"property 1,000,000 reads 1", fees::ExplainPropertyCase, "1,000,000",
     {{StepKind::PerCase, "第十三条第（一）项", "0", "50", "50", "50", "50"}}, "50"},
    {"ip 20000", fees::ExplainIntellectualProperty, "20000",
     {{StepKind::Reference, "第十三条第（三）项", "0", "0", "0", "0", "0"},
      {StepKind::PerCase, "第十三条第（一）项", "0", "50", "50", "50", "50"},
      {StepKind::BandPart, "第十三条第（一）项", "10000", "250", "250", "300", "300"}},
     "300"},
    {"ip 0", fees::ExplainIntellectualProperty, "0",
     {{StepKind::PerCase, "第十三条第（三）项", "0", "500", "1000", "500", "1000"}}, "500--1000"},
    {"divorce 300000", fees::ExplainDivorce, "300000",
     {{StepKind::PerCase, "第十三条第（二）项", "0", "50", "300", "50", "300"},
      {StepKind::BandPart, "第十三条第（二）项", "100000", "500", "500", "550", "800"}},
     "550-- 800"},
    {"personality 150000", fees::ExplainPersonalityRights, "150000",
     {{StepKind::PerCase, "第十三条第（二）项", "0", "100", "500", "100", "500"},
      {StepKind::BandPart, "第十三条第（二）项", "50000", "500", "500", "600", "1000"},
      {StepKind::BandPart, "第十三条第（二）项", "50000", "250", "250", "850", "1250"}},
     "850-- 1250"},
    {"execution 600000", fees::ExplainExecution, "600000",
     {{StepKind::PerCase, "第十四条第（一）项", "0", "50", "50", "50", "50"},
      {StepKind::BandPart, "第十四条第（一）项", "490000", "7350", "7350", "7400", "7400"},
      {StepKind::BandPart, "第十四条第（一）项", "100000", "1000", "1000", "8400", "8400"}},
     "8400"},
    {"preservation 1000000 capped", fees::ExplainPreservation, "1000000",
     {{StepKind::PerCase, "第十四条第（二）项", "0", "30", "30", "30", "30"},
      {StepKind::BandPart, "第十四条第（二）项", "99000", "990", "990", "1020", "1020"},
      {StepKind::BandPart, "第十四条第（二）项", "900000", "4500", "4500", "5520", "5520"},
      {StepKind::Cap, "第十四条第（二）项", "5520", "5000", "5000", "5000", "5000"}},
     "5000"},
    {"payment order 10000", fees::ExplainPaymentOrder, "10000",
     {{StepKind::PerCase, "第十三条第（一）项", "0", "50", "50", "50", "50"},
      {StepKind::Share, "第十四条第（三）项", "50", "16.67", "16.67", "16.67", "16.67"}},
     "17"},
    {"bankruptcy 200000000 capped", fees::ExplainBankruptcy, "2E8",
     {{StepKind::PerCase, "第十三条第（一）项", "0", "50", "50", "50", "50"},
      {StepKind::BandPart, "第十三条第（一）项", "90000", "2250", "2250", "2300", "2300"},
      {StepKind::BandPart, "第十三条第（一）项", "100000", "2000", "2000", "4300", "4300"},
      {StepKind::BandPart, "第十三条第（一）项", "300000", "4500", "4500", "8800", "8800"},
      {StepKind::BandPart, "第十三条第（一）项", "500000", "5000", "5000", "13800", "13800"},
      {StepKind::BandPart, "第十三条第（一）项", "1000000", "9000", "9000", "22800", "22800"},
      {StepKind::BandPart, "第十三条第（一）项", "3000000", "24000", "24000", "46800", "46800"},
      {StepKind::BandPart, "第十三条第（一）项", "5000000", "35000", "35000", "81800", "81800"},
      {StepKind::BandPart, "第十三条第（一）项", "10000000", "60000", "60000", "141800", "141800"},
      {StepKind::BandPart, "第十三条第（一）项", "180000000", "900000", "900000", "1041800", "1041800"},
      {StepKind::Share, "第十四条第（六）项", "1041800", "520900", "520900", "520900", "520900"},
      {StepKind::Cap, "第十四条第（六）项", "520900", "300000", "300000", "300000", "300000"}},
     "300000"},
    {"agency 2000000", fees::ExplainAgencyFee, "2000000",
     {{StepKind::PerCase, "一、办理民事、行政案件第（二）目", "0", "500", "1000", "500", "1000"},
      {StepKind::BandPart, "一、办理民事、行政案件第（二）目", "90000", "3600", "4500", "4100", "5500"},
      {StepKind::BandPart, "一、办理民事、行政案件第（二）目", "400000", "12000", "16000", "16100", "21500"},
      {StepKind::BandPart, "一、办理民事、行政案件第（二）目", "500000", "10000", "15000", "26100", "36500"},
      {StepKind::BandPart, "一、办理民事、行政案件第（二）目", "1000000", "10000", "20000", "36100", "56500"}},
     ""},
};

class ExplainedSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(ExplainedSteps, FollowTheRegulation)
{
    const StepsCase& row = GetParam();
    const Explanation explanation = row.explain(row.typed, fees::Detail::Full);
    // The loop indexes both lists by the row's size, so a different number of steps has to stop
    // the test first.
    ASSERT_EQ(explanation.steps.size(), row.steps.size());
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
        SCOPED_TRACE(i);
        const fees::Step& step = explanation.steps[i];
        const StepRow& expected = row.steps[i];
        EXPECT_EQ(step.kind, expected.kind);
        EXPECT_EQ(fees::CitationText(step.citation), expected.citation);
        // Checks just that a rule text is there; its wording is not pinned down by this table.
        EXPECT_FALSE(step.rule.empty());
        EXPECT_EQ(step.base.Text(), expected.base);
        EXPECT_EQ(step.amount.low.Text(), expected.low);
        EXPECT_EQ(step.amount.high.Text(), expected.high);
        EXPECT_EQ(step.partialSum.low.Text(), expected.sumLow);
        EXPECT_EQ(step.partialSum.high.Text(), expected.sumHigh);
    }
    // The shown text is a separate value from the last partial sum: payment order 10000 ends its
    // steps at 16.67 and shows 17.
    EXPECT_EQ(explanation.shownText, row.shownText);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExplainedSteps, testing::ValuesIn(kStepsCases),
                         [](const testing::TestParamInfo<StepsCase>& info) {
                             return CaseName(info.index, info.param.label);
                         });

// Covers what the step table leaves out. The rates are in thousandths, so 5 and 10 are 0.5 % and 1
// %, and the last band has no upper bound.
TEST(ExplainedSteps, BandsCarryTheirBoundsAndRates)
{
    const Explanation explanation = fees::ExplainAgencyFee("20000000");
    const fees::Step& last = explanation.steps.back();
    EXPECT_EQ(last.bandLower.Text(), "10000000");
    EXPECT_FALSE(last.bandUpper.has_value());
    EXPECT_EQ(last.rateLow, 5);
    EXPECT_EQ(last.rateHigh, 10);
    // At 10000000 the ends are 116100 and 216500; another 10000000 at 0.5 % and 1 % adds 50000 and
    // 100000, which gives 166100 and 316500.
    EXPECT_EQ(explanation.shownLow, 166100);
    EXPECT_EQ(explanation.shownHigh, 316500);
    // Step 0 is the per-case fee, so index 1 is the first band.
    const fees::Step& second = explanation.steps[1];
    EXPECT_EQ(second.bandLower.Text(), "10000");
    ASSERT_TRUE(second.bandUpper.has_value());
    EXPECT_EQ(second.bandUpper->Text(), "100000");
}

TEST(ExplainedSteps, DerivedFeesShowTheCalculatorsOwnRounding)
{
    // 10024: the property-case fee 50.6 is 51 to the calculator, half of
    // that 25.5 goes to 26, while the exact half is 25.3.
    const Explanation bankruptcy = fees::ExplainBankruptcy("10024");
    ASSERT_TRUE(bankruptcy.derived.has_value());
    EXPECT_EQ(bankruptcy.derived->steps.propertyFee, 51);
    // The share is kept as it stands before the second rounding, which is why it can hold the half
    // that shownLow no longer has.
    EXPECT_EQ(bankruptcy.derived->steps.share, 25.5);
    EXPECT_FALSE(bankruptcy.derived->steps.capped);
    EXPECT_EQ(bankruptcy.shownLow, 26);
    EXPECT_EQ(bankruptcy.exact.low.Text(), "25.3");

    // 2300 is exact here, so the one rounding left is that of the third: 766.666… is shown as 767,
    // is not a finite decimal, and is written as 766.67.
    const Explanation paymentOrder = fees::ExplainPaymentOrder("100000");
    ASSERT_TRUE(paymentOrder.derived.has_value());
    EXPECT_EQ(paymentOrder.derived->steps.propertyFee, 2300);
    EXPECT_EQ(paymentOrder.shownText, "767");
    EXPECT_FALSE(paymentOrder.exact.low.IsDecimal());
    EXPECT_EQ(paymentOrder.exact.low.Text(), "766.67");
}

// Reading stops at the first comma: of "1,000,000" one character is used and the amount is 1, yet
// it counts as a number. The typed text is kept whole beside it, so the explanation can show what
// was typed next to what was read.
TEST(ExplainedSteps, InputAsRead)
{
    const Explanation explanation = fees::ExplainPropertyCase("1,000,000");
    ASSERT_TRUE(explanation.typed.has_value());
    EXPECT_EQ(*explanation.typed, "1,000,000");
    EXPECT_EQ(explanation.reading.amount, 1);
    EXPECT_EQ(explanation.reading.used, 1u);
    EXPECT_TRUE(explanation.reading.number);
}

// ---- Fixed fees ------------------------------------------------------------------------

struct FixedCase {
    fees::FixedFee fee;
    const char* citation;
    const char* text;
    bool halved;
    const char* halfLow;
    const char* halfHigh;
};

// A fee with one amount has equal ends, so both halves are the same: 10 gives 5 and 5, while
// 50--100 gives 25 and 50.
const FixedCase kFixedCases[] = {
    {fees::FixedFee::NonProperty, "第十三条第（二）项", "50--100", true, "25", "50"},
    {fees::FixedFee::IntellectualPropertyNoAmount, "第十三条第（三）项", "500--1000", true, "250", "500"},
    {fees::FixedFee::LabourDispute, "第十三条第（四）项", "10", true, "5", "5"},
    {fees::FixedFee::JurisdictionObjection, "第十三条第（六）项", "50--100", false, "", ""},
    {fees::FixedFee::AdministrativeTrademarkPatent, "第十三条第（五）项", "100", true, "50", "50"},
    {fees::FixedFee::AdministrativeOther, "第十三条第（五）项", "50", true, "25", "25"},
    {fees::FixedFee::ExecutionWithoutAmount, "第十四条第（一）项", "50--500", false, "", ""},
    {fees::FixedFee::PublicSummons, "第十四条第（四）项", "100", false, "", ""},
    {fees::FixedFee::ArbitralAward, "第十四条第（五）项", "400", false, "", ""},
    {fees::FixedFee::MaritimeLiabilityFund, "第十四条第（七）项", "1000--10000", false, "", ""},
    {fees::FixedFee::MaritimeInjunction, "第十四条第（七）项", "1000--5000", false, "", ""},
    {fees::FixedFee::MaritimeLienSummons, "第十四条第（七）项", "1000--5000", false, "", ""},
    {fees::FixedFee::MaritimeClaimRegistration, "第十四条第（七）项", "1000", false, "", ""},
    {fees::FixedFee::MaritimeGeneralAverage, "第十四条第（七）项", "1000", false, "", ""},
};

class FixedFees : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedFees, CiteTheirItem)
{
    const FixedCase& row = GetParam();
    const Explanation explanation = fees::ExplainFixedFee(row.fee);
    // There is no input for a fixed fee, so typed has to be absent rather than an empty text.
    EXPECT_FALSE(explanation.typed.has_value());
    ASSERT_EQ(explanation.steps.size(), 1u);
    EXPECT_EQ(explanation.steps[0].kind, StepKind::PerCase);
    EXPECT_EQ(fees::CitationText(explanation.steps[0].citation), row.citation);
    EXPECT_EQ(explanation.shownText, row.text);
    // No rounding takes place: the shown doubles equal the exact ends, unlike for the schedules
    // above.
    EXPECT_EQ(D(explanation.shownLow), explanation.exact.low);
    EXPECT_EQ(D(explanation.shownHigh), explanation.exact.high);
    EXPECT_EQ(explanation.halvings.size(), row.halved ? 3u : 0u);
    // The list of halvings and the reason for having none have to agree, so both are checked
    // against the same flag.
    EXPECT_EQ(explanation.noHalving == fees::NoHalving::None, row.halved);
    // The text also has to come out the same from FixedFeeText, which gives it without building an
    // explanation.
    EXPECT_EQ(fees::FixedFeeText(row.fee), row.text);
    for (const fees::Halving& halving : explanation.halvings) {
        EXPECT_EQ(halving.fee.low.Text(), row.halfLow);
        EXPECT_EQ(halving.fee.high.Text(), row.halfHigh);
    }
}

INSTANTIATE_TEST_SUITE_P(Fees, FixedFees, testing::ValuesIn(kFixedCases),
                         [](const testing::TestParamInfo<FixedCase>& info) {
                             // The texts repeat between rows, 50--100 for one, and gtest needs
                             // unique test names, so the index is passed along with the text.
                             return CaseName(info.index, info.param.text);
                         });

// The order of the halvings is fixed as well: the tests here and any reader by index rely on
// Articles 15, 16 and 18 in that order. For 300000 the range is 550 to 800, so the halves are 275
// and 400.
TEST(Halvings, CiteArticlesFifteenSixteenAndEighteen)
{
    const Explanation explanation = fees::ExplainDivorce("300000");
    ASSERT_EQ(explanation.halvings.size(), 3u);
    EXPECT_EQ(fees::CitationText(explanation.halvings[0].citation), "第十五条");
    EXPECT_EQ(fees::CitationText(explanation.halvings[1].citation), "第十六条");
    EXPECT_EQ(fees::CitationText(explanation.halvings[2].citation), "第十八条");
    EXPECT_EQ(explanation.halvings[0].fee.low.Text(), "275");
    EXPECT_EQ(explanation.halvings[0].fee.high.Text(), "400");
    // Half the exact result, as judgments write it: not half the shown fee.
    EXPECT_EQ(fees::ExplainPropertyCase("10060").halvings[1].fee.low.Text(), "25.75");
    // 10020 has an exact fee of 50.5 and so a half of 25.25; half of the shown 50 would be 25.
    EXPECT_EQ(fees::ExplainPropertyCase("10020").halvings[0].fee.low.Text(), "25.25");
    EXPECT_EQ(fees::ExplainPropertyCase("1337500").halvings[2].fee.low.Text(), "8418.75");
    // No rounding to whole yuan or to fen: 13800 + 234567 x 0.009 = 15911.103, and its half keeps
    // all four decimals.
    EXPECT_EQ(fees::ExplainPropertyCase("1234567").halvings[0].fee.low.Text(), "7955.5515");
}

// Where a user goes wrong: the amount to type on appeal and retrial, the
// provinces' ranges, and why some fees have no halves.
TEST(Notes, StandWhereTheyApply)
{
    // Reduces notes to their citations, so comparing the vectors checks the number and the order
    // of the notes but not their wording.
    auto citations = [](const std::vector<fees::Note>& notes) {
        std::vector<std::string> texts;
        for (const fees::Note& note : notes)
            texts.push_back(fees::CitationText(note.citation));
        return texts;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(citations(fees::ExplainPropertyCase("150000").inputNotes), (Texts{"第十七条", "第十九条"}));
    EXPECT_EQ(citations(fees::ExplainIntellectualProperty("150000").inputNotes), (Texts{"第十七条", "第十九条"}));
    EXPECT_TRUE(fees::ExplainExecution("150000").inputNotes.empty());
    EXPECT_EQ(citations(fees::ExplainDivorce("300000").notes), (Texts{"第十三条第二款"}));
    EXPECT_EQ(citations(fees::ExplainPersonalityRights("300000").notes), (Texts{"第十三条第二款"}));
    // Without an amount the intellectual-property fee is a range, 500 to 1000, and carries the
    // same note as the other ranges cited here. The labour-dispute and property-case fees have a
    // single amount and no such note.
    EXPECT_EQ(citations(fees::ExplainIntellectualProperty("0").notes), (Texts{"第十三条第二款"}));
    EXPECT_EQ(citations(fees::ExplainFixedFee(fees::FixedFee::NonProperty).notes), (Texts{"第十三条第二款"}));
    EXPECT_EQ(citations(fees::ExplainFixedFee(fees::FixedFee::JurisdictionObjection).notes), (Texts{"第十三条第二款"}));
    EXPECT_TRUE(fees::ExplainFixedFee(fees::FixedFee::LabourDispute).notes.empty());
    EXPECT_TRUE(fees::ExplainPropertyCase("150000").notes.empty());
    // Both fees lack halves but for different reasons, and the reason has to tell them apart.
    EXPECT_EQ(fees::ExplainAgencyFee("150000").noHalving, fees::NoHalving::AgencyFee);
    EXPECT_EQ(fees::ExplainPaymentOrder("150000").noHalving, fees::NoHalving::ApplicationFee);
}

// How the shown property-case fee stands to the exact result, at the
// amounts where doubles part ways with it: the cause, whether the exact
// result rounded gives the fee, whether the box's 15 digits hold it, and the
// end of its uppercase (written from the fee, not from the box).
struct ShownEndCase {
    const char* typed;
    fees::Cause cause;
    bool exactRounds;
    bool boxShortened;
    const char* uppercaseEnd;  // nullptr: beyond the uppercase's 万亿
};

// Above 20000000 the fee is 141800 plus 0.5 % of the rest, which equals 0.5 % of the whole amount
// plus 41800. For 1999999999991639600 that is 9999999999958198 + 41800 = 9999999999999998, sixteen
// digits, one more than the box holds.
constexpr ShownEndCase kShownEndCases[] = {
    {"150000", fees::Cause::None, false, false, "叁仟叁佰元整"},
    {"10020", fees::Cause::HalfToEven, true, false, "伍拾元整"},
    {"1337500", fees::Cause::DoubleProduct, false, false, "捌佰叁拾柒元整"},
    // 10000000000000001.5 rounds half to even as the double product does.
    {"2000000000000000300", fees::Cause::HalfToEven, true, true, nullptr},
    // A fee of 9999999999999998, the exact result, that the box shows as "1E+16".
    {"1999999999991639600", fees::Cause::None, false, true, "玖拾捌元整"},
    // More digits than a double holds: the exact result is of the digits as
    // typed, 6172839450617283.945, and the double read (…456800) is the cause.
    {"1234567890123456789", fees::Cause::Other, true, true, "捌拾肆元整"},
};

class ShownEnds : public testing::TestWithParam<ShownEndCase> {};

TEST_P(ShownEnds, TellHowTheFeeStandsToTheExactResult)
{
    const ShownEndCase& row = GetParam();
    const Explanation explanation = fees::ExplainPropertyCase(row.typed);
    const fees::ShownEnd& end = explanation.lowEnd;
    EXPECT_EQ(end.cause, row.cause);
    // The exact rounding is present just where rounding the exact result explains the fee. It is
    // absent when there is nothing to round and when the double product leads to another yuan, as
    // for 1337500.
    EXPECT_EQ(end.exactRounding.has_value(), row.exactRounds);
    EXPECT_EQ(end.boxShortened, row.boxShortened);
    EXPECT_EQ(end.boxText, explanation.shownText);
    // The exact form is that of the shown double itself and not of the box text, which may have
    // lost digits; the difference below is taken from the same value.
    EXPECT_EQ(end.shown.exact, ExactAmount::OfBinaryValue(explanation.shownLow));
    EXPECT_EQ(end.difference, (ExactAmount::OfBinaryValue(explanation.shownLow) - explanation.exact.low).Abs());
    // Has to stop the test on a mismatch, because the end of the text is read through the optional
    // below.
    ASSERT_EQ(explanation.uppercase.has_value(), row.uppercaseEnd != nullptr);
    if (!row.uppercaseEnd)
        return;
    const std::string tail = row.uppercaseEnd;
    // Just the end is compared, counted in bytes on both sides, so the multi-byte characters line
    // up as long as the tail is made of whole ones.
    EXPECT_EQ(explanation.uppercase->substr(explanation.uppercase->size() - tail.size()), tail) << *explanation.uppercase;
}

INSTANTIATE_TEST_SUITE_P(Amounts, ShownEnds, testing::ValuesIn(kShownEndCases),
                         [](const testing::TestParamInfo<ShownEndCase>& info) {
                             return CaseName(info.index, info.param.typed);
                         });

}  // namespace
}  // namespace fees_test
