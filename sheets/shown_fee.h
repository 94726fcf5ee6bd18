#pragma once

#include "fees/fixed_fees.h"
#include "wording/case_types.h"

#include <optional>
#include <string>

namespace sheets {

// The fee a case type's box shows, as the calculator window writes it: its
// ends and its text ("16837", "550-- 800", a fixed fee's own text).
struct ShownFee {
    double low = 0;
    double high = 0;
    bool range = false;
    std::string text;
};

// The shown fee of `type` for the amount read, from the function the
// calculator window calls for that type; the fixed fees read no amount, and
// an intellectual property case without one (0) has its per-case range.
// Cheap beside the explanation: a batch takes its fees and totals from here.
ShownFee shownFee(wording::CaseType type, double amount);

// The fixed fee a case type stands for; none for the types that read an amount.
std::optional<fees::FixedFee> fixedFeeOf(wording::CaseType type);

}  // namespace sheets
