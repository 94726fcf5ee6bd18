#include "fees/fee_schedules.h"

#include "fees/rounding.h"

#include <array>

namespace fees {
namespace {

// One band as the document writes it: its upper bound (none for the last
// band), its rate or rates, and its words. The lower bound is the band
// before's upper bound, and the base is derived from the fee there.
struct BandRule {
    std::optional<long long> upper;
    int lowPerMille = 0;
    int highPerMille = 0;
    std::string_view rule;
};

// A band of one rate, for both ends.
constexpr BandRule One(std::optional<long long> upper, int perMille, std::string_view rule)
{
    return {upper, perMille, perMille, rule};
}

// A band of two rates: the lower limit's and the upper limit's.
constexpr BandRule Two(std::optional<long long> upper, int lowPerMille, int highPerMille, std::string_view rule)
{
    return {upper, lowPerMille, highPerMille, rule};
}

constexpr std::optional<long long> kOpen;

// rate x amount in whole yuan; Whole() says where it is one.
constexpr long long PerMille(long long amount, int perMille) { return amount * perMille / 1000; }
constexpr bool Whole(long long amount, int perMille) { return amount * perMille % 1000 == 0; }

// The base that makes a band start at `feeAtLower`: the whole-amount form
// subtracts what the rate gives on the lower bound; the excess forms take
// that fee as it is.
constexpr long long BaseAt(Multiplicand multiplicand, long long lower, int perMille, long long feeAtLower)
{
    return multiplicand == Multiplicand::WholeAmount ? feeAtLower - PerMille(lower, perMille) : feeAtLower;
}

// A band's fee at one of its bounds, where the rate gives whole yuan.
constexpr long long FeeAt(Multiplicand multiplicand, const ScheduleBand& band, const BandRate& rate, long long amount)
{
    const long long multiplied = multiplicand == Multiplicand::WholeAmount ? amount : amount - band.lower;
    return PerMille(multiplied, rate.perMille) + rate.base;
}

// A schedule as data: its per-case first band and the bands after it, each
// base derived so that every band starts where the one before ends.
template <std::size_t N>
struct Table {
    Citation citation;
    std::string_view firstRule;
    long long firstUpper = 0;
    long long firstLow = 0;
    long long firstHigh = 0;
    Multiplicand multiplicand = Multiplicand::WholeAmount;
    RangeForm range = RangeForm::Single;
    std::array<ScheduleBand, N> bands{};

    constexpr Schedule View() const
    {
        return {citation, firstRule, firstUpper, firstLow, firstHigh, multiplicand, range, bands};
    }
};

template <std::size_t N>
constexpr Table<N> MakeTable(Citation citation, std::string_view firstRule, long long firstUpper, long long firstLow,
                             long long firstHigh, Multiplicand multiplicand, RangeForm range,
                             const BandRule (&rules)[N])
{
    Table<N> table{citation, firstRule, firstUpper, firstLow, firstHigh, multiplicand, range, {}};
    long long lower = firstUpper;
    long long feeLow = firstLow;
    long long feeHigh = firstHigh;
    for (std::size_t i = 0; i < N; ++i) {
        const BandRule& rule = rules[i];
        ScheduleBand& band = table.bands[i];
        band.lower = lower;
        band.upper = rule.upper;
        band.rule = rule.rule;
        band.low = {rule.lowPerMille, BaseAt(multiplicand, lower, rule.lowPerMille, feeLow)};
        // A band of one rate is one fee: the upper end of a civil range is
        // the lower end plus the per-case span.
        band.high = rule.lowPerMille == rule.highPerMille
                        ? band.low
                        : BandRate{rule.highPerMille, BaseAt(multiplicand, lower, rule.highPerMille, feeHigh)};
        if (rule.upper) {
            feeLow = FeeAt(multiplicand, band, band.low, *rule.upper);
            feeHigh = FeeAt(multiplicand, band, band.high, *rule.upper);
            lower = *rule.upper;
        }
    }
    return table;
}

// Every band meets the one before without a step, at both ends, and its rates
// give whole yuan at its bounds; only the last band is open.
template <std::size_t N>
constexpr bool BandsMeet(const Table<N>& table)
{
    long long lower = table.firstUpper;
    long long feeLow = table.firstLow;
    long long feeHigh = table.firstHigh;
    for (std::size_t i = 0; i < N; ++i) {
        const ScheduleBand& band = table.bands[i];
        const bool oneRate = band.low.perMille == band.high.perMille;
        if (band.lower != lower || !Whole(lower, band.low.perMille) || !Whole(lower, band.high.perMille))
            return false;
        if (FeeAt(table.multiplicand, band, band.low, lower) != feeLow)
            return false;
        if (!oneRate && FeeAt(table.multiplicand, band, band.high, lower) != feeHigh)
            return false;
        if (band.upper.has_value() != (i + 1 < N))
            return false;
        if (band.upper) {
            if (!Whole(*band.upper, band.low.perMille) || !Whole(*band.upper, band.high.perMille))
                return false;
            feeLow = FeeAt(table.multiplicand, band, band.low, *band.upper);
            feeHigh = oneRate ? feeLow : FeeAt(table.multiplicand, band, band.high, *band.upper);
            lower = *band.upper;
        }
    }
    return true;
}

constexpr auto kPropertyCase = MakeTable(
    Measures("第十三条", "（一）"), "不超过1万元的，每件交纳50元", 10000, 50, 50, Multiplicand::WholeAmount,
    RangeForm::Single,
    {
        One(100000, 25, "超过1万元至10万元的部分，按照2.5%交纳"),
        One(200000, 20, "超过10万元至20万元的部分，按照2%交纳"),
        One(500000, 15, "超过20万元至50万元的部分，按照1.5%交纳"),
        One(1000000, 10, "超过50万元至100万元的部分，按照1%交纳"),
        One(2000000, 9, "超过100万元至200万元的部分，按照0.9%交纳"),
        One(5000000, 8, "超过200万元至500万元的部分，按照0.8%交纳"),
        One(10000000, 7, "超过500万元至1000万元的部分，按照0.7%交纳"),
        One(20000000, 6, "超过1000万元至2000万元的部分，按照0.6%交纳"),
        One(kOpen, 5, "超过2000万元的部分，按照0.5%交纳"),
    });
static_assert(BandsMeet(kPropertyCase));

// The per-case low end is added before rounding; the span after.
constexpr auto kDivorce =
    MakeTable(Measures("第十三条", "（二）"), "离婚案件每件交纳50元至300元", 200000, 50, 300,
              Multiplicand::ExcessPlusBase, RangeForm::LowPlusSpan, {One(kOpen, 5, "超过20万元的部分，按照0.5%交纳")});
static_assert(BandsMeet(kDivorce));

constexpr auto kPersonality = MakeTable(
    Measures("第十三条", "（二）"),
    "侵害姓名权、名称权、肖像权、名誉权、荣誉权以及其他人格权的案件，每件交纳100元至500元", 50000, 100, 500,
    Multiplicand::Excess, RangeForm::LowPlusSpan,
    {
        One(100000, 10, "超过5万元至10万元的部分，按照1%交纳"),
        One(kOpen, 5, "超过10万元的部分，按照0.5%交纳"),
    });
static_assert(BandsMeet(kPersonality));

constexpr auto kExecution = MakeTable(
    Measures("第十四条", "（一）"), "执行金额或者价额不超过1万元的，每件交纳50元", 10000, 50, 50, Multiplicand::Excess,
    RangeForm::Single,
    {
        One(500000, 15, "超过1万元至50万元的部分，按照1.5%交纳"),
        One(5000000, 10, "超过50万元至500万元的部分，按照1%交纳"),
        One(10000000, 5, "超过500万元至1000万元的部分，按照0.5%交纳"),
        One(kOpen, 1, "超过1000万元的部分，按照0.1%交纳"),
    });
static_assert(BandsMeet(kExecution));

constexpr auto kPreservation = MakeTable(
    Measures("第十四条", "（二）"), "财产数额不超过1000元或者不涉及财产数额的，每件交纳30元", 1000, 30, 30,
    Multiplicand::Excess, RangeForm::Single,
    {
        One(100000, 10, "超过1000元至10万元的部分，按照1%交纳"),
        One(kOpen, 5, "超过10万元的部分，按照0.5%交纳"),
    });
static_assert(BandsMeet(kPreservation));

// Both limits on the whole amount; "5%至4%" is 4 % for the lower limit and
// 5 % for the upper.
constexpr auto kAgency = MakeTable(
    {FeeDocument::LawyerFeeStandard, "一、办理民事、行政案件", "（二）"}, "1万元以下（含1万元）的，每件收费500元至1000元",
    10000, 500, 1000, Multiplicand::WholeAmount, RangeForm::BothEnds,
    {
        Two(100000, 40, 50, "1万元至10万元（含10万元）的部分，按5%至4%收费"),
        Two(500000, 30, 40, "10万元至50万元（含50万元）的部分，按4%至3%收费"),
        Two(1000000, 20, 30, "50万元至100万元（含100万元）的部分，按3%至2%收费"),
        Two(10000000, 10, 20, "100万元至1000万元（含1000万元）的部分，按2%至1%收费"),
        Two(kOpen, 5, 10, "1000万元以上的部分，按1%至0.5%收费"),
    });
static_assert(BandsMeet(kAgency));

}  // namespace

constinit const Schedule kPropertyCaseSchedule = kPropertyCase.View();
constinit const Schedule kDivorceSchedule = kDivorce.View();
constinit const Schedule kPersonalitySchedule = kPersonality.View();
constinit const Schedule kExecutionSchedule = kExecution.View();
constinit const Schedule kPreservationSchedule = kPreservation.View();
constinit const Schedule kAgencySchedule = kAgency.View();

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
                evaluation.product = ProductPlus(evaluation.multiplicand, rate, base);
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
