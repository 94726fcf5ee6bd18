#include "fees/fee_explanation.h"

#include "fees/agency_fee.h"
#include "fees/application_fees.h"
#include "fees/civil_ranges.h"
#include "fees/fee_text.h"
#include "fees/property_case_fee.h"
#include "fees/rounding.h"

#include <cmath>

namespace fees {
namespace {

constexpr Citation kIntellectualPropertyCitation = Measures("第十三条", "（三）");
constexpr Citation kPaymentOrderCitation = Measures("第十四条", "（三）");
constexpr Citation kBankruptcyCitation = Measures("第十四条", "（六）");
// The paragraph that closes 第十三条.
constexpr Citation kProvincialRangeCitation{FeeDocument::LitigationFeeMeasures, "第十三条", {}, "第二款",
                                            "省、自治区、直辖市人民政府可以结合本地实际情况"};

constexpr Note kAppealNote{Measures("第十七条"),
                           "上诉案件：对财产案件提起上诉的，按照不服一审判决部分的上诉请求数额交纳，"
                           "金额处应输入这一部分的数额，而不是一审的全部标的。"};
constexpr Note kRetrialNote{Measures("第十九条"),
                            "再审案件：需要交纳案件受理费的再审案件，按照不服原判决部分的再审请求数额交纳，"
                            "金额处应输入这一部分的数额。"};
constexpr Note kProvincialRangeNote{kProvincialRangeCitation,
                                    "本项的费用是一个幅度：省、自治区、直辖市人民政府可以在第十三条第（二）项、第（三）项、"
                                    "第（六）项规定的幅度内制定具体交纳标准，实际交纳多少以当地的标准为准。"};

constexpr std::string_view kApplicationNoHalving =
    "申请费不减半：第十五条、第十六条、第十八条减半交纳的都是案件受理费。";
constexpr std::string_view kJurisdictionNoHalving =
    "不列减半：第十五条、第十六条、第十八条减半交纳的是案件受理费，哪一条都没有明确适用于管辖权异议不成立的费用。";
constexpr std::string_view kAgencyNoHalving =
    "代理费不减半：诉讼费用交纳办法第十五条、第十六条、第十八条减半的是法院的案件受理费，不是律师的代理费。";

ExactRange Same(const ExactAmount& value) { return {value, value}; }

Explanation WithInput(std::string_view typed)
{
    Explanation explanation;
    explanation.typed = std::string(typed);
    explanation.reading = ReadLeadingAmount(typed);
    return explanation;
}

// Appends the schedule's steps for `amount`, in the document's cumulative
// form, and returns the exact result.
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

    for (const ScheduleBand& band : schedule.bands) {
        const ExactAmount lower = ExactAmount::Whole(band.lower);
        if (!(x > lower))
            break;
        Step step;
        step.kind = StepKind::BandPart;
        step.citation = schedule.citation;
        step.rule = band.rule;
        step.bandLower = lower;
        ExactAmount top = x;
        if (band.upper) {
            step.bandUpper = ExactAmount::Whole(*band.upper);
            if (top > *step.bandUpper)
                top = *step.bandUpper;
        }
        step.base = top - lower;
        step.rateLow = band.low.perMille;
        step.rateHigh = band.high.perMille;
        step.amount = {step.base.TimesPerMille(band.low.perMille), step.base.TimesPerMille(band.high.perMille)};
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

void AddCap(Explanation& explanation, const Citation& citation, std::string_view rule, double cap)
{
    Step step;
    step.kind = StepKind::Cap;
    step.citation = citation;
    step.rule = rule;
    step.base = explanation.steps.back().partialSum.low;
    step.cap = ExactAmount::FromDouble(cap);
    step.capped = step.base > step.cap;
    step.amount = Same(step.capped ? step.cap : step.base);
    step.partialSum = step.amount;
    explanation.steps.push_back(step);
}

// The calculator's evaluation of one end, beside the exact arithmetic of the
// same formula, and why its fee differs from `exact` (the end's exact result
// before any cap).
CalculatorEnd Way(const Schedule& schedule, double amount, FeeEnd end, const ExactAmount& exact)
{
    CalculatorEnd way;
    way.evaluation = EvaluateSchedule(schedule, amount, end);
    way.multiplicand = schedule.multiplicand;
    way.lowPlusSpan = schedule.range == RangeForm::LowPlusSpan && end == FeeEnd::High;
    way.span = schedule.firstHigh - schedule.firstLow;
    const BandEvaluation& evaluation = way.evaluation;
    if (evaluation.band != 0) {
        way.lowerBound = evaluation.row->lower;
        const ExactAmount x = ExactAmount::FromDouble(amount);
        way.exactMultiplicand =
            schedule.multiplicand == Multiplicand::WholeAmount ? x : x - ExactAmount::Whole(way.lowerBound);
        way.exactProduct = way.exactMultiplicand.TimesPerMille(evaluation.rate.perMille);
        if (schedule.multiplicand == Multiplicand::ExcessPlusBase)
            way.exactProduct = way.exactProduct + ExactAmount::Whole(evaluation.rate.base);
    }
    if (ExactAmount::OfBinaryValue(evaluation.fee) == exact)
        way.cause = Cause::None;
    else if (evaluation.band == 0)
        way.cause = Cause::Other;
    else {
        way.cause = RoundingCause(evaluation.product, way.exactProduct);
        if (way.cause == Cause::None)
            way.cause = Cause::Other;
    }
    return way;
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

void Finish(Explanation& explanation) { explanation.exact = explanation.steps.back().partialSum; }

// 第十五条, 第十六条 and 第十八条: half the exact result, at both ends.
void AddHalvings(Explanation& explanation)
{
    const ExactRange half{explanation.exact.low.DividedBy(2), explanation.exact.high.DividedBy(2)};
    explanation.halvings = {
        {Measures("第十五条"), "以调解方式结案或者当事人申请撤诉的，减半交纳案件受理费", half},
        {Measures("第十六条"), "适用简易程序审理的案件减半交纳案件受理费", half},
        {Measures("第十八条"),
         "被告提起反诉、有独立请求权的第三人提出与本案有关的诉讼请求，人民法院决定合并审理的，分别减半交纳案件受理费",
         half},
    };
}

// A banded fee: the schedule's steps, the calculator's ways to both ends.
void AddBandedFee(Explanation& explanation, const Schedule& schedule)
{
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, schedule, x);
    Finish(explanation);
    explanation.lowWay = Way(schedule, x, FeeEnd::Low, explanation.exact.low);
    if (schedule.range != RangeForm::Single)
        explanation.highWay = Way(schedule, x, FeeEnd::High, explanation.exact.high);
}

Explanation PropertyCase(std::string_view typed, bool intellectualProperty)
{
    Explanation explanation = WithInput(typed);
    explanation.inputNotes = {kAppealNote, kRetrialNote};
    if (intellectualProperty) {
        Step reference;
        reference.kind = StepKind::Reference;
        reference.citation = kIntellectualPropertyCitation;
        reference.rule = "有争议金额或者价额的，按照财产案件的标准交纳";
        explanation.steps.push_back(reference);
    }
    AddBandedFee(explanation, kPropertyCaseSchedule);
    SetShown(explanation, PropertyCaseFee(explanation.reading.amount));
    AddHalvings(explanation);
    return explanation;
}

// A share of the property-case fee, as the calculator takes it of its own
// rounded property-case fee.
DerivedFee Derived(const Explanation& explanation, int denominator)
{
    const double x = explanation.reading.amount;
    DerivedFee derived;
    // The exact property-case fee: the sum before the share.
    const ExactAmount exactProperty = explanation.steps[explanation.steps.size() - 2].partialSum.low;
    derived.property = Way(kPropertyCaseSchedule, x, FeeEnd::Low, exactProperty);
    derived.propertyFee = PropertyCaseFee(x);
    derived.exactPropertyFee = exactProperty;
    derived.shareDenominator = denominator;
    derived.share = derived.propertyFee / denominator;
    return derived;
}

}  // namespace

Cause RoundingCause(double value, const ExactAmount& exact)
{
    // From 2^53 on a double cannot hold every whole yuan: the difference is
    // that of the magnitude, not of a product near a half.
    constexpr double kEveryYuan = 9007199254740992.0;
    if (!(std::fabs(value) < kEveryYuan) && !(ExactAmount::OfBinaryValue(value) == exact))
        return Cause::Other;
    const ExactAmount exactRounded = exact.RoundedHalfEven();
    if (!(ExactAmount::OfBinaryValue(RoundHalfEven(value)) == exactRounded))
        return Cause::DoubleProduct;
    if (exact.IsWhole())
        return Cause::None;
    return exact.IsHalf() ? Cause::HalfToEven : Cause::Rounding;
}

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
    AddBandedFee(explanation, kDivorceSchedule);
    SetShown(explanation, DivorceFeeRange(explanation.reading.amount));
    explanation.notes = {kProvincialRangeNote};
    AddHalvings(explanation);
    return explanation;
}

Explanation ExplainPersonalityRights(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    AddBandedFee(explanation, kPersonalitySchedule);
    SetShown(explanation, PersonalityFeeRange(explanation.reading.amount));
    explanation.notes = {kProvincialRangeNote};
    AddHalvings(explanation);
    return explanation;
}

Explanation ExplainExecution(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    AddBandedFee(explanation, kExecutionSchedule);
    SetShown(explanation, ExecutionFee(explanation.reading.amount));
    explanation.noHalving = kApplicationNoHalving;
    return explanation;
}

Explanation ExplainPreservation(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    const double x = explanation.reading.amount;
    const ExactRange beforeCap = AddScheduleSteps(explanation, kPreservationSchedule, x);
    AddCap(explanation, kPreservationSchedule.citation, "但是，当事人申请保全措施交纳的费用最多不超过5000元",
           kPreservationCap);
    Finish(explanation);
    explanation.lowWay = Way(kPreservationSchedule, x, FeeEnd::Low, beforeCap.low);
    SetShown(explanation, PreservationFee(x));
    explanation.noHalving = kApplicationNoHalving;
    return explanation;
}

Explanation ExplainPaymentOrder(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    AddScheduleSteps(explanation, kPropertyCaseSchedule, explanation.reading.amount);
    AddShare(explanation, kPaymentOrderCitation, "依法申请支付令的，比照财产案件受理费标准的1/3交纳",
             kPaymentOrderShare);
    Finish(explanation);
    explanation.derived = Derived(explanation, kPaymentOrderShare);
    SetShown(explanation, PaymentOrderFee(explanation.reading.amount));
    explanation.noHalving = kApplicationNoHalving;
    return explanation;
}

Explanation ExplainBankruptcy(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    AddScheduleSteps(explanation, kPropertyCaseSchedule, explanation.reading.amount);
    AddShare(explanation, kBankruptcyCitation, "按照财产案件受理费标准减半交纳", kBankruptcyShare);
    DerivedFee derived = Derived(explanation, kBankruptcyShare);
    AddCap(explanation, kBankruptcyCitation, "最高不超过30万元", kBankruptcyCap);
    Finish(explanation);
    // The window's own steps: its rounded half, overwritten by the maximum.
    const BankruptcySteps steps = BankruptcyFeeSteps(explanation.reading.amount);
    derived.hasCap = true;
    derived.cap = ExactAmount::FromDouble(kBankruptcyCap);
    derived.capped = steps.capped;
    explanation.derived = derived;
    SetShown(explanation, steps.fee);
    explanation.noHalving = kApplicationNoHalving;
    return explanation;
}

Explanation ExplainAgencyFee(std::string_view typed)
{
    Explanation explanation = WithInput(typed);
    AddBandedFee(explanation, kAgencySchedule);
    const AgencyLimits limits = AgencyFeeBounds(explanation.reading.amount);
    explanation.shownLow = limits.lower;
    explanation.shownHigh = limits.upper;
    explanation.range = true;  // two boxes, no fee text of its own
    explanation.noHalving = kAgencyNoHalving;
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
    if (entry.provincialRange)
        explanation.notes = {kProvincialRangeNote};
    switch (entry.kind) {
    case FeeKind::AcceptanceFee:
        AddHalvings(explanation);
        break;
    case FeeKind::JurisdictionObjection:
        explanation.noHalving = kJurisdictionNoHalving;
        break;
    case FeeKind::ApplicationFee:
        explanation.noHalving = kApplicationNoHalving;
        break;
    }
    return explanation;
}

}  // namespace fees
