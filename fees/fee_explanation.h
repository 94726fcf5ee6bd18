#pragma once

#include "fees/amount_reading.h"
#include "fees/citation.h"
#include "fees/exact_amount.h"
#include "fees/fee_schedules.h"
#include "fees/fixed_fees.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fees {

// How a fee was reached, as data for a window to format: the input as read,
// the regulation's computation step by step (exact, with the article and
// item of every step), the fee the calculator shows (taken from the very
// function the calculator window calls), how the calculator's double
// arithmetic reached it, and for case acceptance fees the halves of
// 第十五条, 第十六条 and 第十八条.
//
// Every fee is held as a range: low and high are equal for a single fee. For
// the agency fee, low is the lower limit (代理费下限) and high the upper limit
// (代理费上限).

struct ExactRange {
    ExactAmount low;
    ExactAmount high;
};

enum class StepKind {
    PerCase,    // a fee per case, or per-case range: amount is that fee
    BandPart,   // the part of the amount in a band, times the band's rate
    Share,      // a share (1/denominator) of the fee so far
    Cap,        // the fee so far, limited to a maximum
    Reference,  // the rule sends the amount to another schedule; no yuan of its own
};

struct Step {
    StepKind kind = StepKind::PerCase;
    Citation citation;
    // The rule in the document's own words, as it stands in the cited item.
    std::string_view rule;
    // BandPart: the band (exclusive lower, inclusive upper bound; no upper
    // bound for the last band) and the part of the amount within it.
    ExactAmount bandLower;
    std::optional<ExactAmount> bandUpper;
    ExactAmount base;
    // BandPart: the rates in thousandths for the low and the high end
    // (25 is 2.5 %). Share: the denominator (3 for one third).
    int rateLow = 0;
    int rateHigh = 0;
    int shareDenominator = 1;
    // Cap: the maximum, and whether it applied.
    ExactAmount cap;
    bool capped = false;
    // What the step adds (PerCase, BandPart) or yields (Share, Cap), and the
    // fee after it.
    ExactRange amount;
    ExactRange partialSum;
};

// Why the shown fee differs from the exact result at one end.
enum class Cause {
    None,           // it does not: the shown fee is the exact result
    HalfToEven,     // the exact product lies halfway between two yuan; the even one was taken
    Rounding,       // the exact product has a fraction of a yuan, rounded to the nearest yuan
    DoubleProduct,  // the product, formed as a double, lies on the other side of the half than the exact one
    Other,          // a magnitude beyond what a double holds to the yuan (from 2^53 on), or a sum rounded
};

// The calculator's own evaluation of one end of a banded fee, with the exact
// arithmetic of the same formula beside each double.
struct CalculatorEnd {
    BandEvaluation evaluation;  // band 0: the per-case fee, no arithmetic
    Multiplicand multiplicand = Multiplicand::WholeAmount;
    long long lowerBound = 0;        // the band's lower bound (Excess forms)
    ExactAmount exactMultiplicand;   // the amount as read, or its part above the bound
    ExactAmount exactProduct;        // exactMultiplicand x rate (+ base for ExcessPlusBase)
    // The low end plus the per-case span (the civil ranges' high end).
    bool lowPlusSpan = false;
    long long span = 0;
    Cause cause = Cause::None;  // of the band evaluation's fee against the exact result
};

// The calculator's way to a payment order's or a bankruptcy's fee: its own
// property-case fee, a share of that double, rounded, and the maximum tested
// on the unrounded share.
struct DerivedFee {
    CalculatorEnd property;
    double propertyFee = 0;    // PropertyCaseFee, as the window has it
    ExactAmount exactPropertyFee;
    int shareDenominator = 1;
    double share = 0;          // propertyFee / shareDenominator, unrounded
    ExactAmount cap;
    bool hasCap = false;
    bool capped = false;
};

// A note beside the computation, with the article it rests on.
struct Note {
    Citation citation;
    std::string_view text;
};

// The halved case acceptance fee of 第十五条, 第十六条 or 第十八条: half of the
// regulation's exact result, at each end of a range.
struct Halving {
    Citation citation;
    std::string_view rule;
    ExactRange fee;
};

struct Explanation {
    // The amount box's text and what reading found; absent for fees that
    // read no amount.
    std::optional<std::string> typed;
    AmountReading reading;
    std::vector<Note> inputNotes;  // what amount to type (第十七条, 第十九条)
    std::vector<Step> steps;
    ExactRange exact;  // the regulation's exact result: the last partial sum
    // The calculator's fee, and the text it writes into the fee box (empty for
    // the agency limits, which go into two boxes).
    double shownLow = 0;
    double shownHigh = 0;
    bool range = false;
    std::string shownText;
    // How the calculator reached each end; absent for fixed fees.
    std::optional<CalculatorEnd> lowWay;
    std::optional<CalculatorEnd> highWay;
    std::optional<DerivedFee> derived;
    std::vector<Note> notes;        // beside the shown fee (the provinces' ranges)
    std::vector<Halving> halvings;  // case acceptance fees only
    // Why no halves are listed, where a user might look for them; empty when
    // halves are listed.
    std::string_view noHalving;
};

// Case acceptance fees (第十三条). `typed` is the amount box's text.
Explanation ExplainPropertyCase(std::string_view typed);
Explanation ExplainDivorce(std::string_view typed);
Explanation ExplainPersonalityRights(std::string_view typed);
// With no amount (it reads as 0) the per-case range; else as a property case.
Explanation ExplainIntellectualProperty(std::string_view typed);

// Application fees (第十四条).
Explanation ExplainExecution(std::string_view typed);
Explanation ExplainPreservation(std::string_view typed);
Explanation ExplainPaymentOrder(std::string_view typed);
Explanation ExplainBankruptcy(std::string_view typed);

// The lawyer's agency fee limits.
Explanation ExplainAgencyFee(std::string_view typed);

Explanation ExplainFixedFee(FixedFee fee);

// How the calculator's double `value` stands to the exact `exact` it stands
// for when rounded to whole yuan: the cause of any difference between
// RoundHalfEven(value) and the exact half-even rounding of `exact`.
Cause RoundingCause(double value, const ExactAmount& exact);

}  // namespace fees
