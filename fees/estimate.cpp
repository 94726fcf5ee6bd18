/*
 * Builds the cost estimate of a lawsuit as a list of fee lines, then adds selected lines into one
 * total for each requested course. The first-instance line is computed first because the two
 * halves are taken from its explanation. Totals find their lines by kind, so the list must be
 * finished before the first total is made. Sums stay in ExactAmount and become doubles only for
 * the uppercase wording.
 */
#include "fees/estimate.h"

#include "fees/estimate_calculation.h"
#include "fees/uppercase_amount.h"

#include <charconv>

namespace fees {
namespace {

constexpr Citation kAppealCitation = Measures("第十七条");

ExactRange ShownRange(const Explanation& explanation)
{
    return {ExactAmount::FromDouble(explanation.shownLow), ExactAmount::FromDouble(explanation.shownHigh)};
}

// The amount an optional line is computed on: its own, or the amount in dispute.
std::optional<std::string> AmountOf(const OptionalAmount& optional, const std::optional<std::string>& dispute)
{
    // The result is empty when neither amount is given.
    return optional.amount ? optional.amount : dispute;
}

EstimateLine CalculatorLine(EstimateLineKind kind, EstimateCalculator calculator, CivilCase type,
                            const std::optional<std::string>& amount)
{
    EstimateLine line;
    line.kind = kind;
    line.explanation = CalculatorExplanation(calculator, type, amount);
    // The amount is kept only where the explanation holds a typed one, so a line whose fee ignores
    // the amount does not show it.
    line.amount = line.explanation.typed ? amount : std::nullopt;
    // The explanation must have at least one step; the first supplies the line's citation.
    line.citation = line.explanation.steps.front().citation;
    line.fee = ShownRange(line.explanation);
    line.range = line.explanation.range;
    return line;
}

// A half of the first-instance fee as its explanation states it: of the
// shown fee where that differs from the exact result, so that the half goes
// with the fee on the line above it.
std::optional<EstimateLine> HalfLine(EstimateLineKind kind, const EstimateLine& first, std::string_view article)
{
    for (const Halving& halving : first.explanation.halvings) {
        if (halving.citation.article != article)
            continue;
        // The copy keeps the first-instance amount, range flag and explanation; only the kind,
        // citation and fee are replaced.
        EstimateLine line = first;
        line.kind = kind;
        line.citation = halving.citation;
        line.fee = halving.ofShown.value_or(halving.fee);
        return line;
    }
    // Without a halving under this article there is no such line, and the caller leaves it out.
    return std::nullopt;
}

// Converts through the decimal text with from_chars, which does not depend on the locale. The
// value stays 0 if the text cannot be converted.
double ToDouble(const ExactAmount& amount)
{
    const std::string text = amount.Text();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// For the types excluded here the estimate keeps no amount in dispute, so optional lines have
// nothing to fall back on and the agency fee line is absent.
bool ReadsDisputeAmount(CivilCase type)
{
    return type != CivilCase::NonProperty && type != CivilCase::LabourDispute
           && type != CivilCase::JurisdictionObjection;
}

// The pointer leads into the lines vector and may dangle once another line is added. It is null
// when no line has the kind.
const EstimateLine* Estimate::Line(EstimateLineKind kind) const
{
    for (const EstimateLine& line : lines) {
        if (line.kind == kind)
            return &line;
    }
    return nullptr;
}

Estimate EstimateLawsuit(const EstimateInput& input)
{
    Estimate estimate;
    estimate.type = input.type;
    if (ReadsDisputeAmount(input.type))
        estimate.amount = input.amount;
    const std::optional<std::string>& dispute = estimate.amount;

    const EstimateLine first =
        CalculatorLine(EstimateLineKind::FirstInstance, EstimateCalculator::Civil, input.type, dispute);
    estimate.lines.push_back(first);
    // Kept in a variable because the mediation total further down also depends on whether this
    // line exists.
    const std::optional<EstimateLine> mediation = HalfLine(EstimateLineKind::Mediation, first, "第十五条");
    if (mediation)
        estimate.lines.push_back(*mediation);
    if (std::optional<EstimateLine> simple = HalfLine(EstimateLineKind::SimpleProcedure, first, "第十六条"))
        estimate.lines.push_back(*simple);
    if (input.preserve.included) {
        estimate.lines.push_back(CalculatorLine(EstimateLineKind::Preservation, EstimateCalculator::Preservation,
                                                input.type, AmountOf(input.preserve, dispute)));
    }
    if (input.appeal.included) {
        EstimateLine appeal = CalculatorLine(EstimateLineKind::Appeal, EstimateCalculator::Civil, input.type,
                                             AmountOf(input.appeal, dispute));
        // 第十七条 sets the appeal of a property case on the part appealed;
        // other cases pay by their own rule again.
        for (const Note& note : appeal.explanation.inputNotes) {
            // Citations compare field by field, so only a note citing the article as a whole, with
            // no item or paragraph, changes the appeal's citation.
            if (note.citation == kAppealCitation)
                appeal.citation = kAppealCitation;
        }
        estimate.lines.push_back(appeal);
    }
    if (input.execute.included) {
        estimate.lines.push_back(CalculatorLine(EstimateLineKind::Execution, EstimateCalculator::Execution,
                                                input.type, AmountOf(input.execute, dispute)));
    }
    // The agency fee has a line of its own but enters none of the totals below, and neither does
    // the simple-procedure half.
    if (dispute) {
        estimate.lines.push_back(
            CalculatorLine(EstimateLineKind::AgencyFee, EstimateCalculator::AgencyFee, input.type, dispute));
    }

    // Adds one total made of the starting line, preservation if included, and then the later
    // stages. The result of Line is used without a null test, so each call below must be guarded
    // by the condition under which its lines were added.
    const auto total = [&](EstimatePath path, EstimateLineKind start, std::vector<EstimateLineKind> after) {
        EstimateTotal sum;
        sum.path = path;
        std::vector<EstimateLineKind> kinds{start};
        if (input.preserve.included)
            kinds.push_back(EstimateLineKind::Preservation);
        kinds.insert(kinds.end(), after.begin(), after.end());
        for (EstimateLineKind kind : kinds) {
            const EstimateLine* line = estimate.Line(kind);
            sum.parts.push_back(kind);
            // The ends are added separately: a first-instance fee of 550 to 800 with a
            // preservation fee of 30 gives 580 to 830.
            sum.fee.low = sum.fee.low + line->fee.low;
            sum.fee.high = sum.fee.high + line->fee.high;
        }
        // Decided by the sums rather than by the lines' range flags, so a range with equal ends
        // counts as a single amount.
        sum.range = !(sum.fee.low == sum.fee.high);
        sum.uppercase = sum.range ? UppercaseYuanRange(ToDouble(sum.fee.low), ToDouble(sum.fee.high))
                                  : UppercaseYuan(ToDouble(sum.fee.low));
        estimate.totals.push_back(sum);
    };
    if (input.judgment)
        total(EstimatePath::Judgment, EstimateLineKind::FirstInstance, {});
    // The request alone is not enough: a case whose explanation has no mediation half gets no
    // mediation total.
    if (input.mediation && mediation)
        total(EstimatePath::Mediation, EstimateLineKind::Mediation, {});
    if (input.appeal.included)
        total(EstimatePath::Appeal, EstimateLineKind::FirstInstance, {EstimateLineKind::Appeal});
    if (input.execute.included) {
        // Execution follows the whole course before it. With preservation and appeal also
        // included, the parts are first instance, preservation, appeal, execution; without an
        // appeal that part drops out.
        std::vector<EstimateLineKind> after;
        if (input.appeal.included)
            after.push_back(EstimateLineKind::Appeal);
        after.push_back(EstimateLineKind::Execution);
        total(EstimatePath::Execution, EstimateLineKind::FirstInstance, after);
    }
    return estimate;
}

}  // namespace fees
