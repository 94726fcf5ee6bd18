#pragma once

#include "fees/case_catalogue.h"
#include "fees/fee_explanation.h"

#include <string>
#include <string_view>
#include <vector>

namespace fees {

// The boxes of a calculator a compute writes: the amount box, and the fee
// box or the agency fee's two limit boxes.
enum class Box { Amount, Fee, FeeHigh, FeeLow };

// One write into a box; an empty text empties it.
struct BoxWrite {
    Box box = Box::Fee;
    std::string text;
};

// One case computed as its calculator computes it.
struct FeeResult {
    CaseType type = CaseType::Property;
    // The amount read; 0 where the type reads none.
    double amount = 0;
    // The amount box was written back with the amount read: false for the
    // fixed fees, which leave it or empty it.
    bool amountEchoed = false;
    ShownFee shown;
    // Every write, in the calculator's order: the amount box first, then
    // the fee (a limited fee twice), the upper limit before the lower.
    std::vector<BoxWrite> writes;
    Explanation explanation;
};

// `typed` is the amount box's text (or a cell's digits); types that read no
// amount ignore it. `detail` is how much of the explanation to build.
FeeResult Compute(CaseType type, std::string_view typed, Detail detail = Detail::Full);

// The shown fee alone, without the explanation's exact arithmetic, for an
// amount already read.
ShownFee ShownFeeOf(CaseType type, double amount);

}  // namespace fees
