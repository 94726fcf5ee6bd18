// The whole-lawsuit estimate: each line and total for cases worked out by
// hand from the regulation's schedules, and a sweep holding every line to
// the fee its own calculator gives for the same amount.

#include "fees/agency_fee.h"
#include "fees/application_fees.h"
#include "fees/civil_ranges.h"
#include "fees/estimate.h"
#include "fees/property_case_fee.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

using fees::CivilCase;
using fees::EstimateLineKind;

const char *KindName(EstimateLineKind kind)
{
    switch (kind) {
    case EstimateLineKind::FirstInstance: return "first";
    case EstimateLineKind::Mediation: return "mediation";
    case EstimateLineKind::SimpleProcedure: return "simple";
    case EstimateLineKind::Preservation: return "preserve";
    case EstimateLineKind::Appeal: return "appeal";
    case EstimateLineKind::Execution: return "execute";
    case EstimateLineKind::AgencyFee: return "agency";
    }
    return "?";
}

const char *PathName(fees::EstimatePath path)
{
    switch (path) {
    case fees::EstimatePath::Judgment: return "judgment";
    case fees::EstimatePath::Mediation: return "mediation";
    case fees::EstimatePath::Appeal: return "appeal";
    case fees::EstimatePath::Execution: return "execute";
    }
    return "?";
}

std::string RangeText(const fees::ExactRange &fee)
{
    return fee.low == fee.high ? fee.low.Text() : fee.low.Text() + "-" + fee.high.Text();
}

// "first=16837 [第十三条第（一）项] on 1337500; ..." : every line as the estimate has it.
std::string LinesText(const fees::Estimate &estimate)
{
    std::string text;
    for (const fees::EstimateLine &line : estimate.lines) {
        text += std::string(KindName(line.kind)) + "=" + RangeText(line.fee) + " on " + line.amount.value_or("-")
                + " [" + fees::CitationText(line.citation) + "]\n";
    }
    return text;
}

std::string TotalsText(const fees::Estimate &estimate)
{
    std::string text;
    for (const fees::EstimateTotal &total : estimate.totals) {
        text += std::string(PathName(total.path)) + "=" + RangeText(total.fee) + " "
                + total.uppercase.value_or("(none)") + " <";
        for (EstimateLineKind kind : total.parts)
            text += std::string(KindName(kind)) + ",";
        text += ">\n";
    }
    return text;
}

fees::OptionalAmount Given(const char *amount) { return {true, std::string(amount)}; }
fees::OptionalAmount Dispute() { return {true, std::nullopt}; }

struct Case {
    const char *label;
    fees::EstimateInput input;
    const char *lines;
    const char *totals;
};

// Worked out by hand from the schedules of 第十三条, 第十四条 and the lawyer fee
// standard (each band's rate on the whole amount, rounded half to even, plus
// the band's base, as the calculators evaluate them); the halves are half the
// first-instance fee shown on the line above.
const Case kCases[] = {
    {"property at the first band's top, everything from the amount in dispute",
     {CivilCase::Property, "10000", Dispute(), Dispute(), Dispute()},
     "first=50 on 10000 [第十三条第（一）项]\n"
     "mediation=25 on 10000 [第十五条]\n"
     "simple=25 on 10000 [第十六条]\n"
     "preserve=120 on 10000 [第十四条第（二）项]\n"
     "appeal=50 on 10000 [第十七条]\n"
     "execute=50 on 10000 [第十四条第（一）项]\n"
     "agency=500-1000 on 10000 [一、办理民事、行政案件第（二）目]\n",
     "judgment=170 人民币壹佰柒拾元整 <first,preserve,>\n"
     "mediation=145 人民币壹佰肆拾伍元整 <mediation,preserve,>\n"
     "appeal=220 人民币贰佰贰拾元整 <first,preserve,appeal,>\n"
     "execute=270 人民币贰佰柒拾元整 <first,preserve,appeal,execute,>\n"},
    // 10020 x 2.5% = 250.5: the even 250, so the fee shown is 50 (exactly 50.5);
    // its half 25, not 25.25.
    {"property on a tie of the second band",
     {CivilCase::Property, "10020", {}, {}, {}},
     "first=50 on 10020 [第十三条第（一）项]\n"
     "mediation=25 on 10020 [第十五条]\n"
     "simple=25 on 10020 [第十六条]\n"
     "agency=501-1001 on 10020 [一、办理民事、行政案件第（二）目]\n",
     "judgment=50 人民币伍拾元整 <first,>\n"
     "mediation=25 人民币贰拾伍元整 <mediation,>\n"},
    // 251.5 goes to the even 252: 52; half 26.
    {"property on a tie rounding up",
     {CivilCase::Property, "10060", {}, {}, {}},
     "first=52 on 10060 [第十三条第（一）项]\n"
     "mediation=26 on 10060 [第十五条]\n"
     "simple=26 on 10060 [第十六条]\n"
     "agency=502-1003 on 10060 [一、办理民事、行政案件第（二）目]\n",
     "judgment=52 人民币伍拾贰元整 <first,>\n"
     "mediation=26 人民币贰拾陆元整 <mediation,>\n"},
    {"property at the second band's top; preservation at its own band edge",
     {CivilCase::Property, "100000", Dispute(), Dispute(), Dispute()},
     "first=2300 on 100000 [第十三条第（一）项]\n"
     "mediation=1150 on 100000 [第十五条]\n"
     "simple=1150 on 100000 [第十六条]\n"
     "preserve=1020 on 100000 [第十四条第（二）项]\n"
     "appeal=2300 on 100000 [第十七条]\n"
     "execute=1400 on 100000 [第十四条第（一）项]\n"
     "agency=4100-5500 on 100000 [一、办理民事、行政案件第（二）目]\n",
     "judgment=3320 人民币叁仟叁佰贰拾元整 <first,preserve,>\n"
     "mediation=2170 人民币贰仟壹佰柒拾元整 <mediation,preserve,>\n"
     "appeal=5620 人民币伍仟陆佰贰拾元整 <first,preserve,appeal,>\n"
     "execute=7020 人民币柒仟零贰拾元整 <first,preserve,appeal,execute,>\n"},
    // 1337500 x 0.9% is 12037.5, but the double product lies below the half:
    // 16837 shown (16837.5 exactly), half of it 8418.5. Preservation of
    // 1000000 is 1020 + 900000 x 0.5% = 5520, capped at 5000; the appeal of
    // 500000 pays 8800.
    {"the issue's case: preservation capped, an appeal on part of the amount",
     {CivilCase::Property, "1337500", Given("1000000"), Given("500000"), {}},
     "first=16837 on 1337500 [第十三条第（一）项]\n"
     "mediation=8418.5 on 1337500 [第十五条]\n"
     "simple=8418.5 on 1337500 [第十六条]\n"
     "preserve=5000 on 1000000 [第十四条第（二）项]\n"
     "appeal=8800 on 500000 [第十七条]\n"
     "agency=29475-43250 on 1337500 [一、办理民事、行政案件第（二）目]\n",
     "judgment=21837 人民币贰万壹仟捌佰叁拾柒元整 <first,preserve,>\n"
     "mediation=13418.5 人民币壹万叁仟肆佰壹拾捌元伍角 <mediation,preserve,>\n"
     "appeal=30637 人民币叁万零陆佰叁拾柒元整 <first,preserve,appeal,>\n"},
    // 1020 + 796000 x 0.5% = 5000 exactly: not above the cap; one yuan more
    // is 5000.005 before the cap.
    {"preservation exactly at its cap",
     {CivilCase::Property, "896000", Dispute(), {}, {}, true, false},
     "first=12760 on 896000 [第十三条第（一）项]\n"
     "mediation=6380 on 896000 [第十五条]\n"
     "simple=6380 on 896000 [第十六条]\n"
     "preserve=5000 on 896000 [第十四条第（二）项]\n"
     "agency=24020-33380 on 896000 [一、办理民事、行政案件第（二）目]\n",
     "judgment=17760 人民币壹万柒仟柒佰陆拾元整 <first,preserve,>\n"},
    {"an appeal on part of the amount, enforced after it",
     {CivilCase::Property, "2000000", {}, Given("750000"), Given("750000"), true, false},
     "first=22800 on 2000000 [第十三条第（一）项]\n"
     "mediation=11400 on 2000000 [第十五条]\n"
     "simple=11400 on 2000000 [第十六条]\n"
     "appeal=11300 on 750000 [第十七条]\n"
     "execute=9900 on 750000 [第十四条第（一）项]\n"
     "agency=36100-56500 on 2000000 [一、办理民事、行政案件第（二）目]\n",
     "judgment=22800 人民币贰万贰仟捌佰元整 <first,>\n"
     "appeal=34100 人民币叁万肆仟壹佰元整 <first,appeal,>\n"
     "execute=44000 人民币肆万肆仟元整 <first,appeal,execute,>\n"},
    // No property: the per-case 50 to 300; preservation without an amount 30;
    // enforcement without an amount 50 to 500 (第十四条第（一）项1); no lawyer's fee
    // without an amount.
    {"divorce without property",
     {CivilCase::Divorce, std::nullopt, Dispute(), {}, Dispute()},
     "first=50-300 on - [第十三条第（二）项]\n"
     "mediation=25-150 on - [第十五条]\n"
     "simple=25-150 on - [第十六条]\n"
     "preserve=30 on - [第十四条第（二）项]\n"
     "execute=50-500 on - [第十四条第（一）项]\n",
     "judgment=80-330 人民币捌拾元至叁佰叁拾元 <first,preserve,>\n"
     "mediation=55-180 人民币伍拾伍元至壹佰捌拾元 <mediation,preserve,>\n"
     "execute=130-830 人民币壹佰叁拾元至捌佰叁拾元 <first,preserve,execute,>\n"},
    // 300000: 50 + 100000 x 0.5% = 550, to 800; preservation 1020 + 1000 = 2020.
    {"divorce with property",
     {CivilCase::Divorce, "300000", Dispute(), Dispute(), {}},
     "first=550-800 on 300000 [第十三条第（二）项]\n"
     "mediation=275-400 on 300000 [第十五条]\n"
     "simple=275-400 on 300000 [第十六条]\n"
     "preserve=2020 on 300000 [第十四条第（二）项]\n"
     "appeal=550-800 on 300000 [第十三条第（二）项]\n"
     "agency=10100-13500 on 300000 [一、办理民事、行政案件第（二）目]\n",
     "judgment=2570-2820 人民币贰仟伍佰柒拾元至贰仟捌佰贰拾元 <first,preserve,>\n"
     "mediation=2295-2420 人民币贰仟贰佰玖拾伍元至贰仟肆佰贰拾元 <mediation,preserve,>\n"
     "appeal=3120-3620 人民币叁仟壹佰贰拾元至叁仟陆佰贰拾元 <first,preserve,appeal,>\n"},
    // None of the halving articles names the objection's fee: no halves, no
    // mediation total.
    {"jurisdiction objection",
     {CivilCase::JurisdictionObjection, "500000", {}, {}, {}},
     "first=50-100 on - [第十三条第（六）项]\n",
     "judgment=50-100 人民币伍拾元至壹佰元 <first,>\n"},
};

class EstimateTable : public testing::TestWithParam<Case> {};

TEST_P(EstimateTable, GivesEachLineAndTotal)
{
    const Case &c = GetParam();
    const fees::Estimate estimate = fees::EstimateLawsuit(c.input);
    EXPECT_EQ(LinesText(estimate), c.lines);
    EXPECT_EQ(TotalsText(estimate), c.totals);
}

INSTANTIATE_TEST_SUITE_P(Cases, EstimateTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) { return "case" + std::to_string(info.index); });

// ---- every line against its own calculator ------------------------------

std::string Decimal(double amount)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

fees::ExactRange Shown(double low, double high)
{
    return {fees::ExactAmount::FromDouble(low), fees::ExactAmount::FromDouble(high)};
}

fees::ExactRange Shown(fees::FeeRange fee) { return Shown(fee.low, fee.high); }

bool Same(const fees::ExactRange &a, const fees::ExactRange &b) { return a.low == b.low && a.high == b.high; }

// Every bound of every schedule the estimate uses, and the amounts around it.
std::vector<double> SweepAmounts()
{
    const double bounds[] = {1000,    10000,   50000,    100000,   200000,   500000,
                             1000000, 2000000, 5000000, 10000000, 20000000, 896000};
    std::vector<double> amounts;
    // Every half yuan around each bound: the ties of every band lie on halves.
    for (double bound : bounds) {
        for (double x = bound - 150; x <= bound + 150; x += 0.5)
            amounts.push_back(x);
    }
    // Through every band, at steps that meet the ties of each rate.
    for (double x = 0; x <= 30000000; x += 4990)
        amounts.push_back(x);
    for (double x = 5; x <= 30000000; x += 99995)
        amounts.push_back(x + 0.5);
    return amounts;
}

TEST(EstimateSweep, EveryLineIsItsCalculatorsFee)
{
    int checked = 0;
    for (double x : SweepAmounts()) {
        const std::string typed = Decimal(x);
        const fees::Estimate estimate =
            fees::EstimateLawsuit({CivilCase::Property, typed, Dispute(), Dispute(), Dispute()});
        const double property = fees::PropertyCaseFee(x);
        struct Want {
            EstimateLineKind kind;
            fees::ExactRange fee;
        } wants[] = {
            {EstimateLineKind::FirstInstance, Shown(property, property)},
            {EstimateLineKind::Preservation, Shown(fees::PreservationFee(x), fees::PreservationFee(x))},
            {EstimateLineKind::Appeal, Shown(property, property)},
            {EstimateLineKind::Execution, Shown(fees::ExecutionFee(x), fees::ExecutionFee(x))},
            {EstimateLineKind::AgencyFee, Shown(fees::AgencyFeeBounds(x))},
        };
        for (const Want &want : wants) {
            const fees::EstimateLine *line = estimate.Line(want.kind);
            ASSERT_TRUE(line) << typed << " " << KindName(want.kind);
            ASSERT_TRUE(Same(line->fee, want.fee)) << typed << " " << KindName(want.kind) << ": "
                                                    << RangeText(line->fee) << " against " << RangeText(want.fee);
        }
        // Each half is half the fee shown above it, or half the exact result
        // where the two agree; never a half of a half.
        const fees::ExactAmount half = fees::ExactAmount::FromDouble(property).DividedBy(2);
        for (EstimateLineKind kind : {EstimateLineKind::Mediation, EstimateLineKind::SimpleProcedure})
            ASSERT_TRUE(estimate.Line(kind)->fee.low == half) << typed << " " << KindName(kind);
        // The judgment's total is the first-instance line and the preservation line.
        ASSERT_TRUE(estimate.totals.front().fee.low
                    == fees::ExactAmount::FromDouble(property) + fees::ExactAmount::FromDouble(fees::PreservationFee(x)))
            << typed;
        ++checked;
    }
    EXPECT_GT(checked, 10000);  // every bound's neighbourhood and every band
}

TEST(EstimateSweep, OtherCaseTypesTakeTheirOwnCalculator)
{
    for (double x : SweepAmounts()) {
        const std::string typed = Decimal(x);
        const struct {
            CivilCase type;
            fees::ExactRange fee;
        } cases[] = {
            {CivilCase::Divorce, Shown(fees::DivorceFeeRange(x))},
            {CivilCase::PersonalityRights, Shown(fees::PersonalityFeeRange(x))},
            {CivilCase::IntellectualProperty,
             x != 0 ? Shown(fees::PropertyCaseFee(x), fees::PropertyCaseFee(x)) : Shown(500, 1000)},
        };
        for (const auto &c : cases) {
            const fees::Estimate estimate = fees::EstimateLawsuit({c.type, typed, {}, Given("1"), {}});
            ASSERT_TRUE(Same(estimate.Line(EstimateLineKind::FirstInstance)->fee, c.fee)) << typed;
            const fees::Estimate appeal = fees::EstimateLawsuit({c.type, "1", {}, {true, typed}, {}});
            ASSERT_TRUE(Same(appeal.Line(EstimateLineKind::Appeal)->fee, c.fee)) << typed;
        }
    }
}

// The per-case fees read no amount: the amount in dispute is not taken, not
// even as a default of the other lines.
TEST(Estimate, PerCaseFeesReadNoAmount)
{
    const struct {
        CivilCase type;
        const char *fee;
    } cases[] = {{CivilCase::NonProperty, "50-100"}, {CivilCase::LabourDispute, "10"}};
    for (const auto &c : cases) {
        const fees::Estimate estimate = fees::EstimateLawsuit({c.type, "800000", Dispute(), {}, Dispute()});
        EXPECT_FALSE(estimate.amount);
        EXPECT_EQ(RangeText(estimate.Line(EstimateLineKind::FirstInstance)->fee), c.fee);
        EXPECT_EQ(RangeText(estimate.Line(EstimateLineKind::Preservation)->fee), "30");
        EXPECT_EQ(RangeText(estimate.Line(EstimateLineKind::Execution)->fee), "50-500");
        EXPECT_FALSE(estimate.Line(EstimateLineKind::AgencyFee));
    }
}

}  // namespace
