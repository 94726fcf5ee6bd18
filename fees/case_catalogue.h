#pragma once

#include "fees/fee_explanation.h"
#include "fees/fixed_fees.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fees {

// Every fee the calculators compute: one for each entry of the court fee
// window's four case-type lists, in their order, and the agency fee.
enum class CaseType {
    Property,
    NonProperty,
    Divorce,
    PersonalityRights,
    IntellectualProperty,
    LabourDispute,
    JurisdictionObjection,
    AdministrativeTrademarkPatent,
    AdministrativeOther,
    Execution,
    ExecutionWithoutAmount,
    Preservation,
    PaymentOrder,
    PublicSummons,
    ArbitralAward,
    Bankruptcy,
    MaritimeLiabilityFund,
    MaritimeInjunction,
    MaritimeLienSummons,
    MaritimeClaimRegistration,
    MaritimeGeneralAverage,
    AgencyFee,
};

// The calculator a case type belongs to: a tab of the court fee window, or
// the agency fee window.
enum class Calculator { Civil, Administrative, Application, Maritime, Agency };

// The box a fee is written into; its name is the wording's.
enum class FeeBox {
    AcceptanceFee,   // 案件受理费
    ApplicationFee,  // 申请费
    PreservationFee, // 保全费, the maritime tab's box
    AgencyLimits,    // two boxes, 代理费上限 and 代理费下限
};

// The fee a case type's box shows, as the calculator writes it: its ends and
// its text ("16837", "550-- 800", a fixed fee's own text). `overwritten` is a
// text the box takes first and loses to `text` at once: a bankruptcy's
// rounded half, where its unrounded half is above the maximum.
struct ShownFee {
    double low = 0;
    double high = 0;
    bool range = false;
    std::string text;
    std::optional<std::string> overwritten;
};

using ShownFeeFunction = ShownFee (*)(double amount);
using ExplainFunction = Explanation (*)(std::string_view typed, Detail detail);

// One case type, everything the front ends need to compute it.
struct CaseTypeRow {
    CaseType type;
    Calculator calculator;
    // The amount box is read (and echoed); the other types leave it alone.
    bool readsAmount = false;
    // The fee written whatever the amount: for a type that reads an amount,
    // the fee it has when the amount reads as 0 (an intellectual property
    // case without one).
    std::optional<FixedFee> fixedFee;
    // The schedule that gives the shown fee of an amount; none for the
    // fixed fees.
    ShownFeeFunction schedule = nullptr;
    ExplainFunction explain = nullptr;
    FeeBox feeBox = FeeBox::AcceptanceFee;
    // Writing the fixed fee empties the amount box, as the case has none.
    bool fixedFeeClearsAmount = false;
    // A case without an amount has the schedule's per-case range, the fee
    // the window gives an empty amount box (a divorce without property).
    bool perCaseWithoutAmount = false;

    // An empty amount is not a fault: the fixed fee, or the per-case range,
    // stands for it.
    bool amountOptional() const { return readsAmount && (fixedFee.has_value() || perCaseWithoutAmount); }
};

// Every row, in the order of CaseType.
std::span<const CaseTypeRow> CaseCatalogue();
const CaseTypeRow &CatalogueRow(CaseType type);
// The box a calculator's case types fill: every row of one calculator
// fills the same.
FeeBox FeeBoxOf(Calculator calculator);

}  // namespace fees
