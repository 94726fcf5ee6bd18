#include "fees/fee_explanation.h"

#include "fees/agency_fee.h"
#include "fees/application_fees.h"
#include "fees/civil_ranges.h"
#include "fees/fee_text.h"
#include "fees/property_case_fee.h"
#include "fees/rounding.h"

#include <cmath>
#include <span>

namespace fees {
namespace {

constexpr Citation Measures(std::string_view article, std::string_view item = {})
{
    return {FeeDocument::LitigationFeeMeasures, article, item};
}

// The schedules in the documents' own cumulative form: a per-case fee up to
// the first bound, then a rate on each further part of the amount.
struct Band {
    long long lower;  // exclusive
    long long upper;  // inclusive; 0 for the last, unbounded band
    int rateLow;      // thousandths
    int rateHigh;
    std::string_view rule;
};

struct Schedule {
    Citation citation;
    std::string_view firstRule;  // the per-case fee up to the first bound
    long long firstLow;
    long long firstHigh;
    std::span<const Band> bands;
};

constexpr Citation kPropertyCitation = Measures("第十三条", "（一）");
constexpr Band kPropertyBands[] = {
    {10000, 100000, 25, 25, "超过1万元至10万元的部分，按照2.5%交纳"},
    {100000, 200000, 20, 20, "超过10万元至20万元的部分，按照2%交纳"},
    {200000, 500000, 15, 15, "超过20万元至50万元的部分，按照1.5%交纳"},
    {500000, 1000000, 10, 10, "超过50万元至100万元的部分，按照1%交纳"},
    {1000000, 2000000, 9, 9, "超过100万元至200万元的部分，按照0.9%交纳"},
    {2000000, 5000000, 8, 8, "超过200万元至500万元的部分，按照0.8%交纳"},
    {5000000, 10000000, 7, 7, "超过500万元至1000万元的部分，按照0.7%交纳"},
    {10000000, 20000000, 6, 6, "超过1000万元至2000万元的部分，按照0.6%交纳"},
    {20000000, 0, 5, 5, "超过2000万元的部分，按照0.5%交纳"},
};
constexpr Schedule kPropertySchedule{kPropertyCitation, "不超过1万元的，每件交纳50元", 50, 50, kPropertyBands};

constexpr Citation kNonPropertyCitation = Measures("第十三条", "（二）");
constexpr Band kDivorceBands[] = {
    {200000, 0, 5, 5, "超过20万元的部分，按照0.5%交纳"},
};
constexpr Schedule kDivorceSchedule{kNonPropertyCitation, "离婚案件每件交纳50元至300元", 50, 300, kDivorceBands};
constexpr Band kPersonalityBands[] = {
    {50000, 100000, 10, 10, "超过5万元至10万元的部分，按照1%交纳"},
    {100000, 0, 5, 5, "超过10万元的部分，按照0.5%交纳"},
};
constexpr Schedule kPersonalitySchedule{
    kNonPropertyCitation,
    "侵害姓名权、名称权、肖像权、名誉权、荣誉权以及其他人格权的案件，每件交纳100元至500元", 100, 500,
    kPersonalityBands};

constexpr Citation kIntellectualPropertyCitation = Measures("第十三条", "（三）");

constexpr Citation kExecutionCitation = Measures("第十四条", "（一）");
constexpr Band kExecutionBands[] = {
    {10000, 500000, 15, 15, "超过1万元至50万元的部分，按照1.5%交纳"},
    {500000, 5000000, 10, 10, "超过50万元至500万元的部分，按照1%交纳"},
    {5000000, 10000000, 5, 5, "超过500万元至1000万元的部分，按照0.5%交纳"},
    {10000000, 0, 1, 1, "超过1000万元的部分，按照0.1%交纳"},
};
constexpr Schedule kExecutionSchedule{kExecutionCitation, "执行金额或者价额不超过1万元的，每件交纳50元", 50, 50,
                                      kExecutionBands};

constexpr Citation kPreservationCitation = Measures("第十四条", "（二）");
constexpr Band kPreservationBands[] = {
    {1000, 100000, 10, 10, "超过1000元至10万元的部分，按照1%交纳"},
    {100000, 0, 5, 5, "超过10万元的部分，按照0.5%交纳"},
};
constexpr Schedule kPreservationSchedule{kPreservationCitation,
                                         "财产数额不超过1000元或者不涉及财产数额的，每件交纳30元", 30, 30,
                                         kPreservationBands};
constexpr long long kPreservationCap = 5000;

constexpr Citation kPaymentOrderCitation = Measures("第十四条", "（三）");
constexpr Citation kBankruptcyCitation = Measures("第十四条", "（六）");
constexpr long long kBankruptcyCap = 300000;

constexpr Citation kAgencyCitation{FeeDocument::LawyerFeeStandard, "一、办理民事、行政案件", "（二）"};
constexpr Band kAgencyBands[] = {
    {10000, 100000, 40, 50, "1万元至10万元（含10万元）的部分，按5%至4%收费"},
    {100000, 500000, 30, 40, "10万元至50万元（含50万元）的部分，按4%至3%收费"},
    {500000, 1000000, 20, 30, "50万元至100万元（含100万元）的部分，按3%至2%收费"},
    {1000000, 10000000, 10, 20, "100万元至1000万元（含1000万元）的部分，按2%至1%收费"},
    {10000000, 0, 5, 10, "1000万元以上的部分，按1%至0.5%收费"},
};
constexpr Schedule kAgencySchedule{kAgencyCitation, "1万元以下（含1万元）的，每件收费500元至1000元", 500, 1000,
                                   kAgencyBands};

struct FixedFeeEntry {
    Citation citation;
    std::string_view rule;
    long long low;
    long long high;
    std::string_view text;  // as the calculator writes it
    bool acceptanceFee;     // a case acceptance fee, halved by 第十五条 and 第十六条
};

constexpr FixedFeeEntry FixedFeeData(FixedFee fee)
{
    switch (fee) {
    case FixedFee::NonProperty:
        return {kNonPropertyCitation, "其他非财产案件每件交纳50元至100元", 50, 100, "50--100", true};
    case FixedFee::IntellectualPropertyNoAmount:
        return {kIntellectualPropertyCitation, "知识产权民事案件，没有争议金额或者价额的，每件交纳500元至1000元", 500,
                1000, "500--1000", true};
    case FixedFee::LabourDispute:
        return {Measures("第十三条", "（四）"), "劳动争议案件每件交纳10元", 10, 10, "10", true};
    case FixedFee::JurisdictionObjection:
        return {Measures("第十三条", "（六）"), "当事人提出案件管辖权异议，异议不成立的，每件交纳50元至100元", 50, 100,
                "50--100", true};
    case FixedFee::AdministrativeTrademarkPatent:
        return {Measures("第十三条", "（五）"), "商标、专利、海事行政案件每件交纳100元", 100, 100, "100", true};
    case FixedFee::AdministrativeOther:
        return {Measures("第十三条", "（五）"), "其他行政案件每件交纳50元", 50, 50, "50", true};
    case FixedFee::ExecutionWithoutAmount:
        return {kExecutionCitation, "没有执行金额或者价额的，每件交纳50元至500元", 50, 500, "50--500", false};
    case FixedFee::PublicSummons:
        return {Measures("第十四条", "（四）"), "依法申请公示催告的，每件交纳100元", 100, 100, "100", false};
    case FixedFee::ArbitralAward:
        return {Measures("第十四条", "（五）"), "申请撤销仲裁裁决或者认定仲裁协议效力的，每件交纳400元", 400, 400,
                "400", false};
    case FixedFee::MaritimeLiabilityFund:
        return {Measures("第十四条", "（七）"), "申请设立海事赔偿责任限制基金的，每件交纳1000元至1万元", 1000, 10000,
                "1000--10000", false};
    case FixedFee::MaritimeInjunction:
        return {Measures("第十四条", "（七）"), "申请海事强制令的，每件交纳1000元至5000元", 1000, 5000, "1000--5000",
                false};
    case FixedFee::MaritimeLienSummons:
        return {Measures("第十四条", "（七）"), "申请船舶优先权催告的，每件交纳1000元至5000元", 1000, 5000,
                "1000--5000", false};
    case FixedFee::MaritimeClaimRegistration:
        return {Measures("第十四条", "（七）"), "申请海事债权登记的，每件交纳1000元", 1000, 1000, "1000", false};
    case FixedFee::MaritimeGeneralAverage:
        return {Measures("第十四条", "（七）"), "申请共同海损理算的，每件交纳1000元", 1000, 1000, "1000", false};
    }
    return {};
}

ExactRange Same(const ExactAmount& value) { return {value, value}; }

Explanation WithInput(std::string_view typed)
{
    Explanation explanation;
    explanation.typed = std::string(typed);
    explanation.reading = ReadLeadingAmount(typed);
    return explanation;
}

// Appends the schedule's steps for `amount` and returns the exact result.
ExactRange AddScheduleSteps(Explanation& explanation, const Schedule& schedule, double amount)
{
    const ExactAmount x = ExactAmount::FromDouble(amount);
    Step first;
    first.kind = StepKind::PerCase;
    first.citation = schedule.citation;
    first.rule = schedule.firstRule;
    first.amount = {ExactAmount::Whole(schedule.firstLow), ExactAmount::Whole(schedule.firstHigh)};
    first.partialSum = first.amount;
    explanation.steps.push_back(first);
    ExactRange sum = first.partialSum;

    for (const Band& band : schedule.bands) {
        const ExactAmount lower = ExactAmount::Whole(band.lower);
        if (!(x > lower))
            break;
        Step step;
        step.kind = StepKind::BandPart;
        step.citation = schedule.citation;
        step.rule = band.rule;
        step.bandLower = lower;
        ExactAmount top = x;
        if (band.upper != 0) {
            step.bandUpper = ExactAmount::Whole(band.upper);
            if (top > *step.bandUpper)
                top = *step.bandUpper;
        }
        step.base = top - lower;
        step.rateLow = band.rateLow;
        step.rateHigh = band.rateHigh;
        step.amount = {step.base.TimesPerMille(band.rateLow), step.base.TimesPerMille(band.rateHigh)};
        sum = {sum.low + step.amount.low, sum.high + step.amount.high};
        step.partialSum = sum;
        explanation.steps.push_back(step);
    }
    return sum;
}

void AddShare(Explanation& explanation, const Citation& citation, std::string_view rule, int denominator)
{
    Step step;
    step.kind = StepKind::Share;
    step.citation = citation;
    step.rule = rule;
    step.shareDenominator = denominator;
    step.base = explanation.steps.back().partialSum.low;
    step.amount = Same(step.base.DividedBy(denominator));
    step.partialSum = step.amount;
    explanation.steps.push_back(step);
}

void AddCap(Explanation& explanation, const Citation& citation, std::string_view rule, long long cap)
{
    Step step;
    step.kind = StepKind::Cap;
    step.citation = citation;
    step.rule = rule;
    step.base = explanation.steps.back().partialSum.low;
    step.cap = ExactAmount::Whole(cap);
    step.capped = step.base > step.cap;
    step.amount = Same(step.capped ? step.cap : step.base);
    step.partialSum = step.amount;
    explanation.steps.push_back(step);
}

void SetShown(Explanation& explanation, double fee)
{
    explanation.shownLow = explanation.shownHigh = fee;
    explanation.range = false;
    explanation.shownText = NumberText(fee);
}

void SetShown(Explanation& explanation, FeeRange fee)
{
    explanation.shownLow = fee.low;
    explanation.shownHigh = fee.high;
    explanation.range = true;
    explanation.shownText = RangeText(fee.low, fee.high);
}

void Finish(Explanation& explanation)
{
    explanation.exact = explanation.steps.back().partialSum;
}

// 第十五条 and 第十六条: half the shown fee, at both ends.
void AddHalvings(Explanation& explanation)
{
    const ExactRange half{ExactAmount::FromDouble(explanation.shownLow).DividedBy(2),
                          ExactAmount::FromDouble(explanation.shownHigh).DividedBy(2)};
    explanation.halvings = {
        {Measures("第十五条"), "以调解方式结案或者当事人申请撤诉的，减半交纳案件受理费", half},
        {Measures("第十六条"), "适用简易程序审理的案件减半交纳案件受理费", half},
    };
}

Explanation PropertyCase(std::string_view typed, bool intellectualProperty)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    if (intellectualProperty) {
        Step reference;
        reference.kind = StepKind::Reference;
        reference.citation = kIntellectualPropertyCitation;
        reference.rule = "有争议金额或者价额的，按照财产案件的标准交纳";
        explanation.steps.push_back(reference);
    }
    AddScheduleSteps(explanation, kPropertySchedule, x);
    Finish(explanation);
    SetShown(explanation, PropertyCaseFee(x));
    AddHalvings(explanation);
    return explanation;
}

}  // namespace

Explanation ExplainPropertyCase(std::string_view typed) { return PropertyCase(typed, false); }

Explanation ExplainIntellectualProperty(std::string_view typed)
{
    if (ReadAmount(typed) != 0)
        return PropertyCase(typed, true);
    Explanation explanation = ExplainFixedFee(FixedFee::IntellectualPropertyNoAmount);
    explanation.typed = std::string(typed);
    explanation.reading = ReadLeadingAmount(typed);
    return explanation;
}

Explanation ExplainDivorce(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, kDivorceSchedule, x);
    Finish(explanation);
    SetShown(explanation, DivorceFeeRange(x));
    AddHalvings(explanation);
    return explanation;
}

Explanation ExplainPersonalityRights(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, kPersonalitySchedule, x);
    Finish(explanation);
    SetShown(explanation, PersonalityFeeRange(x));
    AddHalvings(explanation);
    return explanation;
}

Explanation ExplainExecution(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, kExecutionSchedule, x);
    Finish(explanation);
    SetShown(explanation, ExecutionFee(x));
    return explanation;
}

Explanation ExplainPreservation(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, kPreservationSchedule, x);
    AddCap(explanation, kPreservationCitation, "但是，当事人申请保全措施交纳的费用最多不超过5000元", kPreservationCap);
    Finish(explanation);
    SetShown(explanation, PreservationFee(x));
    return explanation;
}

Explanation ExplainPaymentOrder(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, kPropertySchedule, x);
    AddShare(explanation, kPaymentOrderCitation, "依法申请支付令的，比照财产案件受理费标准的1/3交纳", 3);
    Finish(explanation);
    // The calculator takes the third of the property-case fee it has already rounded.
    DerivedFee derived;
    derived.propertyFee = PropertyCaseFee(x);
    derived.shareDenominator = 3;
    derived.share = derived.propertyFee / 3;
    SetShown(explanation, RoundHalfEven(derived.share));
    explanation.derived = derived;
    return explanation;
}

Explanation ExplainBankruptcy(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, kPropertySchedule, x);
    AddShare(explanation, kBankruptcyCitation, "按照财产案件受理费标准减半交纳", 2);
    AddCap(explanation, kBankruptcyCitation, "最高不超过30万元", kBankruptcyCap);
    Finish(explanation);
    // The calculator halves the property-case fee it has already rounded, and
    // tests the maximum on the unrounded half.
    DerivedFee derived;
    derived.propertyFee = PropertyCaseFee(x);
    derived.shareDenominator = 2;
    derived.share = derived.propertyFee / 2;
    derived.cap = ExactAmount::Whole(kBankruptcyCap);
    derived.capped = derived.share > static_cast<double>(kBankruptcyCap);
    SetShown(explanation, derived.capped ? static_cast<double>(kBankruptcyCap) : RoundHalfEven(derived.share));
    explanation.derived = derived;
    return explanation;
}

Explanation ExplainAgencyFee(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, kAgencySchedule, x);
    Finish(explanation);
    const AgencyLimits limits = AgencyFeeBounds(x);
    explanation.shownLow = limits.lower;
    explanation.shownHigh = limits.upper;
    explanation.range = true;  // two boxes, no fee text of its own
    return explanation;
}

Explanation ExplainFixedFee(FixedFee fee)
{
    const FixedFeeEntry entry = FixedFeeData(fee);
    Explanation explanation;
    Step step;
    step.kind = StepKind::PerCase;
    step.citation = entry.citation;
    step.rule = entry.rule;
    step.amount = {ExactAmount::Whole(entry.low), ExactAmount::Whole(entry.high)};
    step.partialSum = step.amount;
    explanation.steps.push_back(step);
    Finish(explanation);
    explanation.shownLow = static_cast<double>(entry.low);
    explanation.shownHigh = static_cast<double>(entry.high);
    explanation.range = entry.low != entry.high;
    explanation.shownText = std::string(entry.text);
    if (entry.acceptanceFee)
        AddHalvings(explanation);
    return explanation;
}

Reconciliation Reconcile(double shown, const ExactAmount& exact)
{
    Reconciliation reconciliation;
    reconciliation.difference = ExactAmount::FromDouble(shown) - exact;
    const bool even = std::fmod(shown, 2.0) == 0;
    reconciliation.halfToEven =
        exact.IsHalf() && reconciliation.difference.Abs() == ExactAmount::Whole(1).DividedBy(2) && even;
    return reconciliation;
}

}  // namespace fees
