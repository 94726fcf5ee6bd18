#pragma once

#include "fees/amount_reading.h"
#include "fees/application_fees.h"
#include "fees/citation.h"
#include "fees/exact_amount.h"
#include "fees/fee_range.h"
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
// Every fee is held as a range (fee_range.h).

using ExactRange = Range<ExactAmount>;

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

// A double of the calculator's, with every digit of its binary value and the
// shortest decimal that reads back as it (12037.499999999998).
struct Binary {
    double value = 0;
    ExactAmount exact;
    ExactAmount shortest;
};
Binary BinaryOf(double value);

// Whether two doubles are the very same value, bit for bit.
bool SameDouble(double a, double b);

// A rounding to whole yuan, an exact half going to the even neighbour: of a
// double the calculator rounds (`from` its shortest reading), or of an exact
// result.
struct Rounding {
    ExactAmount from;
    Binary to;
    bool half = false;  // `from` lies exactly halfway between two yuan
};

// A sum the calculator forms by double addition, beside the true sum.
struct Sum {
    Binary left;
    long long right = 0;
    Binary result;     // the double sum
    ExactAmount exact;  // left + right, exactly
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
    ExactAmount exactAmount;         // the amount as read
    ExactAmount exactMultiplicand;   // the amount as read, or its part above the bound
    ExactAmount exactProduct;        // exactMultiplicand x rate (+ base for ExcessPlusBase)
    Binary product;                  // the double product
    bool productReadsExact = false;  // its shortest reading is the exact product
    std::optional<Rounding> productRounding;  // where the double product is not whole
    std::optional<Sum> baseSum;      // the rounded product plus the base (not ExcessPlusBase)
    // The low end plus the per-case span (the civil ranges' high end).
    bool lowPlusSpan = false;
    long long span = 0;
    std::optional<Sum> spanSum;
    Binary fee;                 // the end's fee, before any maximum
    Cause cause = Cause::None;  // of the band evaluation's fee against the exact result
};

// One end of the shown fee against the regulation's exact result.
struct ShownEnd {
    Binary shown;
    std::string boxText;   // as the fee box writes it
    bool boxShortened = false;  // the box's text has fewer digits than the fee
    ExactAmount exact;
    ExactAmount difference;  // |shown - exact|, zero where they agree
    Cause cause = Cause::None;  // why they differ: the way's cause, where there is a way
    bool capped = false;        // the way's fee was above the maximum shown
    // The shown fee is the exact result rounded to whole yuan.
    std::optional<Rounding> exactRounding;
    std::optional<std::string> uppercase;  // the shown fee in financial uppercase
};

// The calculator's way to a payment order's or a bankruptcy's fee: the
// window's own steps (its property-case fee, the share of that double, the
// maximum), and how its property-case fee stands to the exact one.
struct ShareWay {
    ShareSteps steps;
    CalculatorEnd property;
    ExactAmount exactPropertyFee;
    Binary propertyFee;          // the double the share is taken of
    std::optional<Rounding> propertyRounding;  // the exact property-case fee rounded to it
    ExactAmount exactShare;      // propertyFee / denominator, exactly
    Binary share;                // the double share
    std::optional<Rounding> shareRounding;  // where the share is not whole and no maximum applies
    std::optional<ExactAmount> cap;
    ExactAmount difference;      // |fee - exact result|
};

// A note beside the computation, with the article it rests on; its words
// are the wording's.
enum class NoteKind {
    Appeal,           // the appealed part is the amount to type (第十七条)
    Retrial,          // the part retried is the amount to type (第十九条)
    ProvincialRange,  // the provinces fix the fee within the range (第十三条第二款)
};
struct Note {
    Citation citation;
    NoteKind kind = NoteKind::Appeal;
};

// Why no halves are listed, where a user might look for them.
enum class NoHalving {
    None,                   // halves are listed
    ApplicationFee,         // the halving articles halve case acceptance fees only
    JurisdictionObjection,  // none of them names the objection's fee
    AgencyFee,              // they halve the court's fee, not the lawyer's
};

// The halved case acceptance fee of 第十五条, 第十六条 or 第十八条: half of the
// regulation's exact result, at each end of a range.
struct Halving {
    Citation citation;
    std::string_view rule;
    ExactRange fee;
    // Half the shown fee, where the shown fee is not the exact result.
    std::optional<ExactRange> ofShown;
};

// How much of an explanation to build. A window or a record that shows the
// computation takes all of it. A table row shows only the result, and a row
// is computed a million times in a batch: it skips what only the
// computation's text needs, the 50-digit binary expansions of the
// calculator's products, sums and shares, the fee box's text, and the
// exact result's rounding.
enum class Detail {
    Full,
    // Steps, the exact result, the halves, the shown fee, and each end's
    // shown double (its value, exact value and shortest decimal), uppercase,
    // difference and cause; each way's fee and cause. A share's way holds
    // the calculator's steps, its property-case way and the exact
    // property-case fee alone.
    Result,
};

struct Explanation {
    Detail detail = Detail::Full;
    // The amount box's text and what reading found; absent for fees that
    // read no amount.
    std::optional<std::string> typed;
    AmountReading reading;
    // The amount the regulation's steps take: the digits typed, exactly, where
    // they are plain decimal digits (a double holds only about 16 of them:
    // 9007199254740993 reads as 9007199254740992); else the amount read.
    ExactAmount written;
    std::vector<Note> inputNotes;  // what amount to type (第十七条, 第十九条)
    std::vector<Step> steps;
    ExactRange exact;  // the regulation's exact result: the last partial sum
    // The calculator's fee, and the text it writes into the fee box (empty for
    // the agency limits, which go into two boxes).
    double shownLow = 0;
    double shownHigh = 0;
    bool range = false;
    std::string shownText;
    // Each end of the shown fee against the exact result.
    ShownEnd lowEnd;
    ShownEnd highEnd;
    // The fee box's text in financial uppercase: from the fee, not from the
    // box's digits; absent for the agency limits' two boxes.
    std::optional<std::string> uppercase;
    // How the calculator reached each end; absent for fixed fees.
    std::optional<CalculatorEnd> lowWay;
    std::optional<CalculatorEnd> highWay;
    std::optional<ShareWay> derived;
    std::vector<Note> notes;        // beside the shown fee (the provinces' ranges)
    std::vector<Halving> halvings;  // case acceptance fees only
    NoHalving noHalving = NoHalving::None;
};

// The end of the shown fee (low, then high) that is `value`, bit for bit,
// with its decimal and uppercase already made; null where neither is.
const ShownEnd* EndShowing(const Explanation& explanation, double value);

// Case acceptance fees (第十三条). `typed` is the amount box's text.
Explanation ExplainPropertyCase(std::string_view typed, Detail detail = Detail::Full);
Explanation ExplainDivorce(std::string_view typed, Detail detail = Detail::Full);
Explanation ExplainPersonalityRights(std::string_view typed, Detail detail = Detail::Full);
// With no amount (it reads as 0) the per-case range; else as a property case.
Explanation ExplainIntellectualProperty(std::string_view typed, Detail detail = Detail::Full);

// Application fees (第十四条).
Explanation ExplainExecution(std::string_view typed, Detail detail = Detail::Full);
Explanation ExplainPreservation(std::string_view typed, Detail detail = Detail::Full);
Explanation ExplainPaymentOrder(std::string_view typed, Detail detail = Detail::Full);
Explanation ExplainBankruptcy(std::string_view typed, Detail detail = Detail::Full);

// The lawyer's agency fee limits.
Explanation ExplainAgencyFee(std::string_view typed, Detail detail = Detail::Full);

Explanation ExplainFixedFee(FixedFee fee);

// How the calculator's double `value` stands to the exact `exact` it stands
// for when rounded to whole yuan: the cause of any difference between
// RoundHalfEven(value) and the exact half-even rounding of `exact`.
Cause RoundingCause(double value, const ExactAmount& exact);

}  // namespace fees
