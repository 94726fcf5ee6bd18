/*
 * Builds the explanation of a fee twice over: as exact decimal steps following the regulation's
 * text, and as the calculator's own evaluation in doubles, then states how far and why the shown
 * fee departs from the exact one. Each banded explainer records the input, appends steps, lets
 * Finish take the last partial sum as the exact result, and sets the ways and the shown fee.
 * Halvings or the reason for having none follow. Reconcile runs last because it reads all of
 * these. With Detail::Result, most expansions and texts that serve display alone are left out.
 */
#include "fees/fee_explanation.h"

#include "fees/agency_fee.h"
#include "fees/application_fees.h"
#include "fees/civil_ranges.h"
#include "fees/fee_text.h"
#include "fees/property_case_fee.h"
#include "fees/rounding.h"
#include "fees/uppercase_amount.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <utility>

#include <cmath>

namespace fees {
namespace {

constexpr Citation kIntellectualPropertyCitation = Measures("第十三条", "（三）");
constexpr Citation kPaymentOrderCitation = Measures("第十四条", "（三）");
constexpr Citation kBankruptcyCitation = Measures("第十四条", "（六）");
// The paragraph that closes 第十三条.
constexpr Citation kProvincialRangeCitation{FeeDocument::LitigationFeeMeasures, "第十三条", {}, "第二款",
                                            "省、自治区、直辖市人民政府可以结合本地实际情况"};

constexpr Note kAppealNote{Measures("第十七条"), NoteKind::Appeal};
constexpr Note kRetrialNote{Measures("第十九条"), NoteKind::Retrial};
constexpr Note kProvincialRangeNote{kProvincialRangeCitation, NoteKind::ProvincialRange};

ExactRange Same(const ExactAmount& value) { return {value, value}; }

// Keeps two readings of the input: reading.amount, the double the calculators work on, and
// written, the exact amount the steps work on. They can differ where the text has more digits than
// a double holds.
Explanation WithInput(std::string_view typed, Detail detail)
{
    Explanation explanation;
    explanation.detail = detail;
    explanation.steps.reserve(8);  // the longest schedule's bands, a share and a cap
    explanation.typed = std::string(typed);
    explanation.reading = ReadLeadingAmount(typed);
    // Plain decimal text within range keeps every digit: "9007199254740993" stays as it is, though
    // no double can hold it. Any other text, or an amount out of range, falls back to the shortest
    // decimal of the amount that was read.
    const std::optional<ExactAmount> digits = ExactAmount::FromDecimal(typed);
    explanation.written = digits && !explanation.reading.outOfRange ? *digits
                                                                    : ExactAmount::FromDouble(explanation.reading.amount);
    return explanation;
}

// Appends the schedule's steps for the amount as written, in the document's
// cumulative form, and returns the exact result.
ExactRange AddScheduleSteps(Explanation& explanation, const Schedule& schedule)
{
    const ExactAmount& x = explanation.written;
    // The flat fee is pushed whatever the amount is, so steps is never empty afterwards; AddShare,
    // AddCap and Finish rely on that when they call back().
    Step first;
    first.kind = StepKind::PerCase;
    first.citation = schedule.citation;
    first.rule = schedule.firstRule;
    first.amount = {ExactAmount::Whole(schedule.firstLow), ExactAmount::Whole(schedule.firstHigh)};
    first.partialSum = first.amount;
    ExactRange sum = first.partialSum;
    // True while both ends have been equal in every step so far. Once false it stays false,
    // because the two running sums have parted even if a later band has a single rate.
    bool oneEnd = schedule.firstLow == schedule.firstHigh;
    explanation.steps.push_back(std::move(first));

    for (const ScheduleBand& band : schedule.bands) {
        const ExactAmount lower = ExactAmount::Whole(band.lower);
        // An amount equal to a band's lower bound belongs wholly to the bands below and adds no
        // step here. Stopping at the first such band relies on the bands being in ascending order.
        if (!(x > lower))
            break;
        Step step;
        step.kind = StepKind::BandPart;
        step.citation = schedule.citation;
        step.rule = band.rule;
        step.bandLower = lower;
        ExactAmount top = x;
        // A band without an upper bound takes everything above its lower one.
        if (band.upper) {
            step.bandUpper = ExactAmount::Whole(*band.upper);
            if (top > *step.bandUpper)
                top = *step.bandUpper;
        }
        step.base = top - lower;
        step.rateLow = band.low.perMille;
        step.rateHigh = band.high.perMille;
        // Most schedules have one rate a band and one fee a case: the high
        // end is then the low end, not computed a second time.
        oneEnd = oneEnd && band.low.perMille == band.high.perMille;
        const ExactAmount low = step.base.TimesPerMille(band.low.perMille);
        step.amount = {low, oneEnd ? low : step.base.TimesPerMille(band.high.perMille)};
        // With a first fee of 50, 25 per mille from 10000 to 100000 and 20 per mille above, an
        // amount of 150000 adds 90000 x 2.5% = 2250 and 50000 x 2% = 1000, so the partial sums run
        // 50, 2300, 3300.
        sum.low = sum.low + step.amount.low;
        sum.high = oneEnd ? sum.low : sum.high + step.amount.high;
        step.partialSum = sum;
        explanation.steps.push_back(std::move(step));
    }
    return sum;
}

// Replaces the running sum by a share of it rather than adding to it, so it must follow the
// schedule's steps. Only the low end is read, which suits a schedule with one fee. The division
// stays exact: a third of 2300 is held as the fraction 2300/3, not as 766.67.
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
    explanation.steps.push_back(std::move(step));
}

// Limits the running sum of the last step, again reading only its low end. The step is appended
// even where the cap does not bind, with capped telling which case it is. A sum equal to the cap
// is not capped: against 5000, 5020 becomes 5000 and is marked, while 5000 passes unmarked.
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
    explanation.steps.push_back(std::move(step));
}

// `known` where it is the expansion of `value`, else that of `value`: the
// doubles of one evaluation often agree (the rounded product is the fee),
// and an expansion runs to some 50 digits.
Binary SameOr(const Binary& known, double value) { return SameDouble(known.value, value) ? known : BinaryOf(value); }

// The calculator's evaluation of one end, beside the exact arithmetic of the
// same formula, and why its fee differs from `exact` (the end's exact result
// before any cap). For the result alone, the fee and the cause.
CalculatorEnd Way(const Schedule& schedule, double amount, FeeEnd end, const ExactAmount& exact, Detail detail)
{
    CalculatorEnd way;
    way.evaluation = EvaluateSchedule(schedule, amount, end);
    way.multiplicand = schedule.multiplicand;
    // In this form the high end is not evaluated from rates of its own: it is the low fee plus the
    // distance between the two flat fees.
    way.lowPlusSpan = schedule.range == RangeForm::LowPlusSpan && end == FeeEnd::High;
    way.span = schedule.firstHigh - schedule.firstLow;
    way.fee = BinaryOf(way.evaluation.fee);
    const BandEvaluation& evaluation = way.evaluation;
    // Band 0 is the flat fee alone. There is no product to round, so rounding cannot account for a
    // difference and the cause can only be Other.
    if (evaluation.band == 0) {
        way.cause = way.fee.exact == exact ? Cause::None : Cause::Other;
        return way;
    }
    way.lowerBound = evaluation.row->lower;
    // Taken from the double and not from the text as written, so that the exact product below
    // shows what the calculator's own input would give without floating-point error.
    way.exactAmount = ExactAmount::FromDouble(amount);
    way.exactMultiplicand = schedule.multiplicand == Multiplicand::WholeAmount
                                ? way.exactAmount
                                : way.exactAmount - ExactAmount::Whole(way.lowerBound);
    way.exactProduct = way.exactMultiplicand.TimesPerMille(evaluation.rate.perMille);
    const ExactAmount base = ExactAmount::Whole(evaluation.rate.base);
    // With ExcessPlusBase the base goes in before rounding, in the other forms after it. The order
    // matters with half-to-even: base 51 and product 0.5 give 51.5 and so 52 in the first case,
    // but 0 + 51 = 51 in the second.
    if (schedule.multiplicand == Multiplicand::ExcessPlusBase)
        way.exactProduct = way.exactProduct + base;
    if (detail == Detail::Full) {
        way.product = BinaryOf(evaluation.product);
        // Whether the double product, written as its shortest decimal, reads the same as the exact
        // one, even if its binary value is slightly off.
        way.productReadsExact = way.product.shortest == way.exactProduct;
        const Binary rounded = SameOr(way.fee, evaluation.rounded);
        // A product that is already whole has nothing to round, so productRounding stays empty.
        if (!way.product.exact.IsWhole())
            way.productRounding = Rounding{way.product.shortest, rounded, way.product.exact.IsHalf()};
        // With ExcessPlusBase the rounded value already contains the base and is the low fee
        // itself; otherwise the base is added here in doubles, as a separate sum.
        Binary lowFee = rounded;
        if (schedule.multiplicand != Multiplicand::ExcessPlusBase) {
            lowFee = SameOr(way.fee, evaluation.rounded + static_cast<double>(evaluation.rate.base));
            // The last member is the same sum taken exactly, so that a yuan lost in the double
            // addition can be seen beside the double result.
            way.baseSum = Sum{rounded, evaluation.rate.base, lowFee, rounded.exact + base};
        }
        if (way.lowPlusSpan)
            way.spanSum = Sum{lowFee, way.span, way.fee, lowFee.exact + ExactAmount::Whole(way.span)};
    }

    // The fee the exact product gives when rounded as the calculator rounds.
    ExactAmount expected = way.exactProduct.RoundedHalfEven();
    if (schedule.multiplicand != Multiplicand::ExcessPlusBase)
        expected = expected + base;
    if (way.lowPlusSpan)
        expected = expected + ExactAmount::Whole(way.span);
    // The comparison is with the exact result before any cap. Say the exact product is 12.5 and
    // the base 50, so exact is 62.5: a fee of 62 gets HalfToEven, while a double product just
    // above 12.5 rounds to 13, gives 63 and gets DoubleProduct.
    if (way.fee.exact == exact) {
        way.cause = Cause::None;
    } else {
        way.cause = RoundingCause(evaluation.product, way.exactProduct);
        // A product that rounds as the exact one does differs only by that
        // rounding, unless a double sum lost a yuan.
        const bool roundedAsExact = way.cause != Cause::DoubleProduct && way.cause != Cause::Other;
        // Covers two cases: the product needed no rounding and yet the fee differs, or the fee is
        // not the correctly rounded product with its base and span added.
        if (roundedAsExact && (way.cause == Cause::None || !(way.fee.exact == expected)))
            way.cause = Cause::Other;
    }
    return way;
}

// Whether the fee box's text, 15 significant digits at most, holds fewer
// digits than the shortest decimal of `fee`.
bool BoxShortens(double fee)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, fee, std::chars_format::scientific);
    // Scientific form has no padding zeros, so counting the digits before 'e' counts significant
    // digits: 2300 is "2.3e+03" and counts 2, while 0.30000000000000004 counts 17 and is
    // shortened.
    int digits = 0;
    for (const char* c = buffer; c != result.ptr && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            ++digits;
    return digits > 15;
}

// How one end of the shown fee stands to the exact result. `other` is the
// end already reconciled: where it shows the very same double, its texts
// are taken rather than made again (a fee that is one amount).
ShownEnd Reconciled(double shown, const ExactAmount& exact, const std::optional<CalculatorEnd>& way, Detail detail,
                    const ShownEnd* other = nullptr)
{
    // The high end may borrow the texts of the low end, but its exact result, difference and cause
    // are still worked out for itself.
    ShownEnd end;
    if (other && SameDouble(other->shown.value, shown)) {
        end.shown = other->shown;
        end.boxText = other->boxText;
        end.boxShortened = other->boxShortened;
        end.uppercase = other->uppercase;
    } else {
        // The shown fee is mostly the way's own fee, already expanded.
        end.shown = way ? SameOr(way->fee, shown) : BinaryOf(shown);
        if (detail == Detail::Full) {
            end.boxText = NumberText(shown);
            end.boxShortened = BoxShortens(shown);
        }
        // Written at both levels of detail, unlike the box text above.
        end.uppercase = UppercaseYuan(shown);
    }
    end.exact = exact;
    end.difference = (end.shown.exact - exact).Abs();
    // A fee that equals the exact result needs no cause. This also holds for a capped fee that
    // agrees with the exact cap, so capped is not set for it either.
    if (end.difference.IsZero())
        return end;
    if (way) {
        end.cause = way->cause;
        // The way stops before any cap, so a shown fee other than the way's own fee means that a
        // cap came in between.
        end.capped = !(way->fee.exact == end.shown.exact);
    }
    // Recorded only where rounding the exact result half to even really leads to the shown fee:
    // 62.5 with 62 shown qualifies, 62.5 with 63 shown does not.
    if (detail == Detail::Full && !exact.IsWhole() && exact.RoundedHalfEven() == end.shown.exact)
        end.exactRounding = Rounding{exact, end.shown, exact.IsHalf()};
    return end;
}

// Sets everything the shown fee is set beside: each end against the exact
// result, the uppercase, and the halves of the shown fee where it is not the
// exact result.
void Reconcile(Explanation& explanation)
{
    const Detail detail = explanation.detail;
    // The low end has to come first: the high end is given it as the source of texts to reuse.
    explanation.lowEnd = Reconciled(explanation.shownLow, explanation.exact.low, explanation.lowWay, detail);
    explanation.highEnd =
        Reconciled(explanation.shownHigh, explanation.exact.high, explanation.highWay, detail, &explanation.lowEnd);
    // An explanation without a fee text, such as that of the agency fee, gets no joint uppercase;
    // its two ends still carry their own.
    if (!explanation.shownText.empty()) {
        explanation.uppercase = explanation.range
                                    ? UppercaseYuanRange(explanation.shownLow, explanation.shownHigh)
                                    : explanation.lowEnd.uppercase;
    }
    // One differing end is enough to show the halves of the shown fee at both ends. With 62.5
    // exact and 62 shown, the half of the exact result is 31.25 and ofShown is 31.
    const bool differs = !explanation.lowEnd.difference.IsZero() || !explanation.highEnd.difference.IsZero();
    for (Halving& halving : explanation.halvings) {
        if (differs && detail == Detail::Full)
            halving.ofShown = ExactRange{explanation.lowEnd.shown.exact.DividedBy(2),
                                         explanation.highEnd.shown.exact.DividedBy(2)};
    }
    // A derived fee has no lowWay, so its difference is copied to the share's evaluation, which
    // holds the details that account for it.
    if (explanation.derived) {
        ShareWay& derived = *explanation.derived;
        derived.difference = explanation.lowEnd.difference;
    }
}

// A single fee fills both ends with the same double, which lets Reconcile take the high end's
// texts from the low end.
void SetShown(Explanation& explanation, double fee)
{
    explanation.shownLow = explanation.shownHigh = fee;
    explanation.range = false;
    explanation.shownText = NumberText(fee);
}

// The overload for two limits marks the fee as a range even where the limits happen to be equal.
void SetShown(Explanation& explanation, FeeRange fee)
{
    explanation.shownLow = fee.low;
    explanation.shownHigh = fee.high;
    explanation.range = true;
    explanation.shownText = RangeText(fee.low, fee.high);
}

// Needs at least one step, and must run after the last share or cap and before anything that reads
// exact, such as AddHalvings and Reconcile.
void Finish(Explanation& explanation) { explanation.exact = explanation.steps.back().partialSum; }

// 第十五条, 第十六条 and 第十八条: half the exact result, at both ends.
void AddHalvings(Explanation& explanation)
{
    // Half of the exact result, not of the rounded fee. The empty last member of each entry is
    // ofShown, which Reconcile fills if the shown fee differs, so the halvings must exist before
    // it runs.
    const ExactRange half{explanation.exact.low.DividedBy(2), explanation.exact.high.DividedBy(2)};
    explanation.halvings = {
        {Measures("第十五条"), "以调解方式结案或者当事人申请撤诉的，减半交纳案件受理费", half, std::nullopt},
        {Measures("第十六条"), "适用简易程序审理的案件减半交纳案件受理费", half, std::nullopt},
        {Measures("第十八条"),
         "被告提起反诉、有独立请求权的第三人提出与本案有关的诉讼请求，人民法院决定合并审理的，分别减半交纳案件受理费",
         half, std::nullopt},
    };
}

// A banded fee: the schedule's steps, the calculator's ways to both ends.
void AddBandedFee(Explanation& explanation, const Schedule& schedule)
{
    // The ways run on the double the calculator reads, while the steps run on the amount as
    // written; the gap between the two is part of what is explained.
    const double x = explanation.reading.amount;
    AddScheduleSteps(explanation, schedule);
    Finish(explanation);
    explanation.lowWay = Way(schedule, x, FeeEnd::Low, explanation.exact.low, explanation.detail);
    // A Single schedule leaves highWay empty, so the cause of a difference is then recorded on the
    // low end alone.
    if (schedule.range != RangeForm::Single)
        explanation.highWay = Way(schedule, x, FeeEnd::High, explanation.exact.high, explanation.detail);
}

Explanation PropertyCase(std::string_view typed, bool intellectualProperty, Detail detail)
{
    Explanation explanation = WithInput(typed, detail);
    explanation.inputNotes = {kAppealNote, kRetrialNote};
    // The reference step only points to the property-case standard and carries no sum. It must
    // come before the schedule's steps, since Finish takes the result from the last step.
    if (intellectualProperty) {
        Step reference;
        reference.kind = StepKind::Reference;
        reference.citation = kIntellectualPropertyCitation;
        reference.rule = "有争议金额或者价额的，按照财产案件的标准交纳";
        explanation.steps.push_back(reference);
    }
    AddBandedFee(explanation, kPropertyCaseSchedule);
    // The shown fee comes from the calculator's own function, not from the evaluation in lowWay,
    // so Reconcile compares the fee the user sees.
    SetShown(explanation, PropertyCaseFee(explanation.reading.amount));
    AddHalvings(explanation);
    Reconcile(explanation);
    return explanation;
}

// A share of the property-case fee, as the calculator takes it of its own
// rounded property-case fee; `exactProperty` is the regulation's.
ShareWay Derived(double amount, const ExactAmount& exactProperty, const ShareSteps& steps, Detail detail)
{
    // Two roundings can part this fee from the exact share: first that of the property-case fee,
    // then that of the share taken from it. Each is recorded separately.
    ShareWay way;
    way.steps = steps;
    way.property = Way(kPropertyCaseSchedule, amount, FeeEnd::Low, exactProperty, detail);
    way.exactPropertyFee = exactProperty;
    // The result alone needs only the steps and the cause found for the property-case fee.
    if (detail == Detail::Result)
        return way;
    way.propertyFee = BinaryOf(steps.propertyFee);
    if (!exactProperty.IsWhole() && exactProperty.RoundedHalfEven() == way.propertyFee.exact)
        way.propertyRounding = Rounding{exactProperty, way.propertyFee, exactProperty.IsHalf()};
    // A share of the rounded property-case fee, unlike the step made by AddShare: if the exact fee
    // is 62.5 and the calculator has 62, a third is 62/3 here and 62.5/3 there.
    way.exactShare = way.propertyFee.exact.DividedBy(steps.denominator);
    way.share = BinaryOf(steps.share);
    // A capped share is replaced by the cap and a whole one has nothing to round, so neither gets
    // a rounding.
    if (!steps.capped && !way.share.exact.IsWhole())
        way.shareRounding = Rounding{way.share.shortest, BinaryOf(steps.rounded), way.share.exact.IsHalf()};
    if (steps.cap)
        way.cap = ExactAmount::FromDouble(*steps.cap);
    return way;
}

}  // namespace

// Compares bit patterns, not values: 0.0 and -0.0 count as different, and a NaN matches one with
// the same bits. Equal bits guarantee that texts made from one double also fit the other.
bool SameDouble(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The low end is tried first, so a single fee, whose ends are the same double, yields the low one;
// null where neither end shows the value. The pointer leads into the explanation and is valid only
// as long as that is.
const ShownEnd* EndShowing(const Explanation& explanation, double value)
{
    for (const ShownEnd* end : {&explanation.lowEnd, &explanation.highEnd}) {
        if (SameDouble(end->shown.value, value))
            return end;
    }
    return nullptr;
}

// Sets a double beside its full binary value and its shortest decimal. For 0.1 the first runs on
// as 0.1000000000000000055..., while the second is just 0.1. A non-finite value gets zero for
// both.
Binary BinaryOf(double value)
{
    return {value, ExactAmount::OfBinaryValue(value), ExactAmount::FromDouble(value)};
}

// Names the reason by rounding both products half to even. If they agree, the exact one decides:
// 50 gives None, 50.5 gives HalfToEven, 50.4 gives Rounding. If they disagree below 2^53, as when
// a double just above 50.5 goes to 51 and the exact 50.5 to 50, floating-point error in the
// product is the cause.
Cause RoundingCause(double value, const ExactAmount& exact)
{
    const ExactAmount exactRounded = exact.RoundedHalfEven();
    if (ExactAmount::OfBinaryValue(RoundHalfEven(value)) == exactRounded) {
        if (exact.IsWhole())
            return Cause::None;
        return exact.IsHalf() ? Cause::HalfToEven : Cause::Rounding;
    }
    // From 2^53 on a double cannot hold every whole yuan: the difference is
    // that of the magnitude, not of a product near a half.
    constexpr double kEveryYuan = 9007199254740992.0;
    // Written as a negated comparison so that a NaN also ends up as Other.
    if (!(std::fabs(value) < kEveryYuan))
        return Cause::Other;
    return Cause::DoubleProduct;
}

Explanation ExplainPropertyCase(std::string_view typed, Detail detail) { return PropertyCase(typed, false, detail); }

// An amount that reads as zero is treated as no amount and gets the fixed fee. That explanation is
// made without any input, so the typed text and its reading are added afterwards.
Explanation ExplainIntellectualProperty(std::string_view typed, Detail detail)
{
    if (ReadAmount(typed) != 0)
        return PropertyCase(typed, true, detail);
    Explanation explanation = ExplainFixedFee(FixedFee::IntellectualPropertyNoAmount);
    explanation.typed = std::string(typed);
    explanation.reading = ReadLeadingAmount(typed);
    return explanation;
}

// The halvings come after the banded fee, which sets the exact result they halve, and before
// Reconcile, which adds the halves of the shown fee.
Explanation ExplainDivorce(std::string_view typed, Detail detail)
{
    Explanation explanation = WithInput(typed, detail);
    AddBandedFee(explanation, kDivorceSchedule);
    SetShown(explanation, DivorceFeeRange(explanation.reading.amount));
    explanation.notes = {kProvincialRangeNote};
    AddHalvings(explanation);
    Reconcile(explanation);
    return explanation;
}

Explanation ExplainPersonalityRights(std::string_view typed, Detail detail)
{
    Explanation explanation = WithInput(typed, detail);
    AddBandedFee(explanation, kPersonalitySchedule);
    SetShown(explanation, PersonalityFeeRange(explanation.reading.amount));
    explanation.notes = {kProvincialRangeNote};
    AddHalvings(explanation);
    Reconcile(explanation);
    return explanation;
}

// An application fee has no halvings; noHalving records the reason in their place.
Explanation ExplainExecution(std::string_view typed, Detail detail)
{
    Explanation explanation = WithInput(typed, detail);
    AddBandedFee(explanation, kExecutionSchedule);
    SetShown(explanation, ExecutionFee(explanation.reading.amount));
    explanation.noHalving = NoHalving::ApplicationFee;
    Reconcile(explanation);
    return explanation;
}

Explanation ExplainPreservation(std::string_view typed, Detail detail)
{
    Explanation explanation = WithInput(typed, detail);
    const double x = explanation.reading.amount;
    const ExactRange beforeCap = AddScheduleSteps(explanation, kPreservationSchedule);
    AddCap(explanation, kPreservationSchedule.citation, "但是，当事人申请保全措施交纳的费用最多不超过5000元",
           kPreservationCap);
    Finish(explanation);
    // The way evaluates the bands without the cap, so it is held against the sum before the cap.
    // With 5020 from the bands and a cap of 5000, comparing it with the capped result would report
    // a cause where the arithmetic agrees.
    explanation.lowWay = Way(kPreservationSchedule, x, FeeEnd::Low, beforeCap.low, detail);
    SetShown(explanation, PreservationFee(x));
    explanation.noHalving = NoHalving::ApplicationFee;
    Reconcile(explanation);
    return explanation;
}

Explanation ExplainPaymentOrder(std::string_view typed, Detail detail)
{
    Explanation explanation = WithInput(typed, detail);
    const double x = explanation.reading.amount;
    const ExactRange property = AddScheduleSteps(explanation, kPropertyCaseSchedule);
    AddShare(explanation, kPaymentOrderCitation, "依法申请支付令的，比照财产案件受理费标准的1/3交纳",
             kPaymentOrderShare);
    Finish(explanation);
    // One evaluation supplies both the details in derived and the shown fee, so the two cannot
    // drift apart. The property-case sum before the share is what the first rounding is measured
    // against.
    const ShareSteps steps = PaymentOrderSteps(x);
    explanation.derived = Derived(x, property.low, steps, detail);
    SetShown(explanation, steps.fee);
    explanation.noHalving = NoHalving::ApplicationFee;
    Reconcile(explanation);
    return explanation;
}

Explanation ExplainBankruptcy(std::string_view typed, Detail detail)
{
    Explanation explanation = WithInput(typed, detail);
    const double x = explanation.reading.amount;
    const ExactRange property = AddScheduleSteps(explanation, kPropertyCaseSchedule);
    // The order of share and cap matters: 700000 halves to 350000 and is then capped at 300000,
    // whereas capping first would leave 150000.
    AddShare(explanation, kBankruptcyCitation, "按照财产案件受理费标准减半交纳", kBankruptcyShare);
    AddCap(explanation, kBankruptcyCitation, "最高不超过30万元", kBankruptcyCap);
    Finish(explanation);
    const ShareSteps steps = BankruptcyFeeSteps(x);
    explanation.derived = Derived(x, property.low, steps, detail);
    SetShown(explanation, steps.fee);
    explanation.noHalving = NoHalving::ApplicationFee;
    Reconcile(explanation);
    return explanation;
}

Explanation ExplainAgencyFee(std::string_view typed, Detail detail)
{
    Explanation explanation = WithInput(typed, detail);
    AddBandedFee(explanation, kAgencySchedule);
    // The limits are set directly and not through SetShown, which would also write a fee text; the
    // empty text is what makes Reconcile skip the joint uppercase.
    const FeeRange limits = AgencyFeeBounds(explanation.reading.amount);
    explanation.shownLow = limits.low;
    explanation.shownHigh = limits.high;
    explanation.range = true;  // two boxes, no fee text of its own
    explanation.noHalving = NoHalving::AgencyFee;
    Reconcile(explanation);
    return explanation;
}

// Takes no input, so the entry's whole limits form the single step and also the shown fee. No
// calculator way is set, as there is no product to account for.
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
    explanation.shownText = std::string(FixedFeeText(fee));
    if (entry.provincialRange)
        explanation.notes = {kProvincialRangeNote};
    // Only an acceptance fee is halved; the other kinds record why not. This has to stand after
    // Finish, because the halves are taken from the exact result.
    switch (entry.kind) {
    case FeeKind::AcceptanceFee:
        AddHalvings(explanation);
        break;
    case FeeKind::JurisdictionObjection:
        explanation.noHalving = NoHalving::JurisdictionObjection;
        break;
    case FeeKind::ApplicationFee:
        explanation.noHalving = NoHalving::ApplicationFee;
        break;
    }
    Reconcile(explanation);
    return explanation;
}

}  // namespace fees
