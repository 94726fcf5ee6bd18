#pragma once

#include "fees/amount_reading.h"
#include "fees/citation.h"
#include "fees/exact_amount.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fees {

// How a fee was reached, as data for a window to format: the input as read,
// the regulation's own computation step by step (exact, with the article and
// item of every step), the fee the calculator shows, and for case
// acceptance fees the halved fee of 第十五条 and 第十六条.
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

// The halved case acceptance fee of 第十五条 or 第十六条: exactly half of the
// shown fee, at each end of a range, not rounded.
struct Halving {
    Citation citation;
    std::string_view rule;
    ExactRange fee;
};

// The calculator's own way to the shown fee where it rounds before a share
// (payment orders, bankruptcy): the property-case fee as the calculator has
// it, the share taken of it, and whether the maximum replaced the result.
struct DerivedFee {
    double propertyFee = 0;
    int shareDenominator = 1;
    double share = 0;  // propertyFee / shareDenominator, unrounded
    ExactAmount cap;
    bool capped = false;
};

struct Explanation {
    // The amount box's text and what reading found; absent for fees that
    // read no amount.
    std::optional<std::string> typed;
    AmountReading reading;
    std::vector<Step> steps;
    ExactRange exact;  // the regulation's exact result: the last partial sum
    // The calculator's fee, and the text it writes into the fee box (empty for
    // the agency limits, which go into two boxes).
    double shownLow = 0;
    double shownHigh = 0;
    bool range = false;
    std::string shownText;
    std::optional<DerivedFee> derived;
    std::vector<Halving> halvings;  // case acceptance fees only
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

// The fees that are fixed texts, whatever the amount.
enum class FixedFee {
    NonProperty,                     // 其他非财产案件 "50--100"
    IntellectualPropertyNoAmount,    // "500--1000"
    LabourDispute,                   // "10"
    JurisdictionObjection,           // 管辖权异议不成立 "50--100"
    AdministrativeTrademarkPatent,   // 商标/专利/海事行政案件 "100"
    AdministrativeOther,             // 其他行政案件 "50"
    ExecutionWithoutAmount,          // 其他案件执行 "50--500"
    PublicSummons,                   // 申请公示催告 "100"
    ArbitralAward,                   // 申请撤销仲裁裁决或者认定仲裁协议效力 "400"
    MaritimeLiabilityFund,           // "1000--10000"
    MaritimeInjunction,              // "1000--5000"
    MaritimeLienSummons,             // "1000--5000"
    MaritimeClaimRegistration,       // "1000"
    MaritimeGeneralAverage,          // "1000"
};
Explanation ExplainFixedFee(FixedFee fee);

// How the shown fee stands to the exact result at one end. For amounts in
// whole fen up to 10^12 yuan the shown fee is the exact result rounded to the
// yuan, halves to the even yuan, so the difference is at most half a yuan;
// the derived fees round twice (see DerivedFee). Far beyond, the calculator's
// doubles cannot hold the fen and the difference is whatever it is.
struct Reconciliation {
    ExactAmount difference;  // shown - exact
    // The exact result lies halfway between two yuan and the calculator's
    // half-to-even rounding took the even one (50.5 -> 50, 51.5 -> 52).
    bool halfToEven = false;
};
Reconciliation Reconcile(double shown, const ExactAmount& exact);

}  // namespace fees
