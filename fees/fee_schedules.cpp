#include "fees/fee_schedules.h"

#include "fees/rounding.h"

namespace fees {
namespace {

// A band of a single fee: both ends share the rate and base.
constexpr ScheduleBand Single(long long lower, std::optional<long long> upper, int perMille, long long base,
                              std::string_view rule)
{
    return {lower, upper, {perMille, base}, {perMille, base}, rule};
}

constexpr std::optional<long long> kOpen;

// Bases: the cumulative fee at the lower bound minus rate x lower, so that
// neighbouring bands meet without a step.
constexpr ScheduleBand kPropertyCaseBands[] = {
    Single(10000, 100000, 25, -200, "超过1万元至10万元的部分，按照2.5%交纳"),
    Single(100000, 200000, 20, 300, "超过10万元至20万元的部分，按照2%交纳"),
    Single(200000, 500000, 15, 1300, "超过20万元至50万元的部分，按照1.5%交纳"),
    Single(500000, 1000000, 10, 3800, "超过50万元至100万元的部分，按照1%交纳"),
    Single(1000000, 2000000, 9, 4800, "超过100万元至200万元的部分，按照0.9%交纳"),
    Single(2000000, 5000000, 8, 6800, "超过200万元至500万元的部分，按照0.8%交纳"),
    Single(5000000, 10000000, 7, 11800, "超过500万元至1000万元的部分，按照0.7%交纳"),
    Single(10000000, 20000000, 6, 21800, "超过1000万元至2000万元的部分，按照0.6%交纳"),
    Single(20000000, kOpen, 5, 41800, "超过2000万元的部分，按照0.5%交纳"),
};

// The base, 50 yuan, is added before rounding; the span of 250 yuan after.
constexpr ScheduleBand kDivorceBands[] = {
    {200000, kOpen, {5, 50}, {5, 300}, "超过20万元的部分，按照0.5%交纳"},
};

constexpr ScheduleBand kPersonalityBands[] = {
    {50000, 100000, {10, 100}, {10, 500}, "超过5万元至10万元的部分，按照1%交纳"},
    {100000, kOpen, {5, 600}, {5, 1000}, "超过10万元的部分，按照0.5%交纳"},
};

// Bases: the cumulative fee at the lower bound.
constexpr ScheduleBand kExecutionBands[] = {
    Single(10000, 500000, 15, 50, "超过1万元至50万元的部分，按照1.5%交纳"),
    Single(500000, 5000000, 10, 7400, "超过50万元至500万元的部分，按照1%交纳"),
    Single(5000000, 10000000, 5, 52400, "超过500万元至1000万元的部分，按照0.5%交纳"),
    Single(10000000, kOpen, 1, 77400, "超过1000万元的部分，按照0.1%交纳"),
};

constexpr ScheduleBand kPreservationBands[] = {
    Single(1000, 100000, 10, 30, "超过1000元至10万元的部分，按照1%交纳"),
    Single(100000, kOpen, 5, 1020, "超过10万元的部分，按照0.5%交纳"),
};

// Both limits on the whole amount; "5%至4%" is 4 % for the lower limit and
// 5 % for the upper.
constexpr ScheduleBand kAgencyBands[] = {
    {10000, 100000, {40, 100}, {50, 500}, "1万元至10万元（含10万元）的部分，按5%至4%收费"},
    {100000, 500000, {30, 1100}, {40, 1500}, "10万元至50万元（含50万元）的部分，按4%至3%收费"},
    {500000, 1000000, {20, 6100}, {30, 6500}, "50万元至100万元（含100万元）的部分，按3%至2%收费"},
    {1000000, 10000000, {10, 16100}, {20, 16500}, "100万元至1000万元（含1000万元）的部分，按2%至1%收费"},
    {10000000, kOpen, {5, 66100}, {10, 116500}, "1000万元以上的部分，按1%至0.5%收费"},
};

}  // namespace

const Schedule kPropertyCaseSchedule{Measures("第十三条", "（一）"), "不超过1万元的，每件交纳50元", 10000, 50, 50,
                                     Multiplicand::WholeAmount, RangeForm::Single, kPropertyCaseBands};
const Schedule kDivorceSchedule{Measures("第十三条", "（二）"), "离婚案件每件交纳50元至300元", 200000, 50, 300,
                                Multiplicand::ExcessPlusBase, RangeForm::LowPlusSpan, kDivorceBands};
const Schedule kPersonalitySchedule{
    Measures("第十三条", "（二）"),
    "侵害姓名权、名称权、肖像权、名誉权、荣誉权以及其他人格权的案件，每件交纳100元至500元",
    50000,
    100,
    500,
    Multiplicand::Excess,
    RangeForm::LowPlusSpan,
    kPersonalityBands};
const Schedule kExecutionSchedule{Measures("第十四条", "（一）"), "执行金额或者价额不超过1万元的，每件交纳50元", 10000,
                                  50, 50, Multiplicand::Excess, RangeForm::Single, kExecutionBands};
const Schedule kPreservationSchedule{Measures("第十四条", "（二）"),
                                     "财产数额不超过1000元或者不涉及财产数额的，每件交纳30元",
                                     1000,
                                     30,
                                     30,
                                     Multiplicand::Excess,
                                     RangeForm::Single,
                                     kPreservationBands};
const Schedule kAgencySchedule{{FeeDocument::LawyerFeeStandard, "一、办理民事、行政案件", "（二）"},
                               "1万元以下（含1万元）的，每件收费500元至1000元",
                               10000,
                               500,
                               1000,
                               Multiplicand::WholeAmount,
                               RangeForm::BothEnds,
                               kAgencyBands};

BandEvaluation EvaluateSchedule(const Schedule& schedule, double amount, FeeEnd end)
{
    // The civil ranges compute the low end only; the high end adds the span.
    const bool span = schedule.range == RangeForm::LowPlusSpan && end == FeeEnd::High;
    const FeeEnd computed = span ? FeeEnd::Low : end;

    BandEvaluation evaluation;
    if (!(amount > static_cast<double>(schedule.firstUpper)))
        evaluation.fee = static_cast<double>(computed == FeeEnd::Low ? schedule.firstLow : schedule.firstHigh);
    for (std::size_t i = 0; i < schedule.bands.size(); ++i) {
        const ScheduleBand& band = schedule.bands[i];
        const auto lower = static_cast<double>(band.lower);
        if (amount > lower && (!band.upper || amount <= static_cast<double>(*band.upper))) {
            evaluation.band = static_cast<int>(i) + 1;
            evaluation.row = &band;
            evaluation.rate = computed == FeeEnd::Low ? band.low : band.high;
            const double rate = evaluation.rate.Rate();
            const auto base = static_cast<double>(evaluation.rate.base);
            switch (schedule.multiplicand) {
            case Multiplicand::WholeAmount:
                evaluation.multiplicand = amount;
                evaluation.product = amount * rate;
                evaluation.rounded = RoundHalfEven(evaluation.product);
                evaluation.fee = evaluation.rounded + base;
                break;
            case Multiplicand::Excess:
                evaluation.multiplicand = amount - lower;
                evaluation.product = evaluation.multiplicand * rate;
                evaluation.rounded = RoundHalfEven(evaluation.product);
                evaluation.fee = evaluation.rounded + base;
                break;
            case Multiplicand::ExcessPlusBase:
                evaluation.multiplicand = amount - lower;
                evaluation.product = evaluation.multiplicand * rate + base;
                evaluation.rounded = RoundHalfEven(evaluation.product);
                evaluation.fee = evaluation.rounded;
                break;
            }
        }
    }
    if (span)
        evaluation.fee += static_cast<double>(schedule.firstHigh - schedule.firstLow);
    return evaluation;
}

}  // namespace fees
