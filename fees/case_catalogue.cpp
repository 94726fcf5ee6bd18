/*
 * Holds one table row per case type, tying it to its calculator, the source of its fee, its
 * explanation and the box it fills. Small adapters bring the fee functions to one signature that
 * returns a ShownFee, so a caller can go through a row's function pointers without knowing the
 * case type. Constexpr builders fill the rows in a few recurring shapes. The lookups then read the
 * table by position or by calculator.
 */
#include "fees/case_catalogue.h"

#include "fees/agency_fee.h"
#include "fees/application_fees.h"
#include "fees/civil_ranges.h"
#include "fees/fee_text.h"
#include "fees/property_case_fee.h"

namespace fees {
namespace {

// A single fee is both ends of its own interval, so code that reads low and high needs no special
// case.
ShownFee Single(double fee) { return {fee, fee, false, NumberText(fee), std::nullopt}; }

// Marked as a range even when both ends happen to be equal.
ShownFee Ranged(FeeRange fee) { return {fee.low, fee.high, true, RangeText(fee.low, fee.high), std::nullopt}; }

// A share of the property-case fee: the box takes the rounded share, then,
// where the maximum applies, the maximum over it.
ShownFee Shared(const ShareSteps &steps)
{
    // For a property-case fee of 700000 the bankruptcy half is 350000, above the maximum of
    // 300000: text is then that of 300000 and overwritten that of 350000. A payment order has no
    // maximum, so its overwritten text stays empty.
    ShownFee shown = Single(steps.fee);
    if (steps.capped)
        shown.overwritten = NumberText(steps.rounded);
    return shown;
}

ShownFee PropertyShown(double amount) { return Single(PropertyCaseFee(amount)); }
ShownFee DivorceShown(double amount) { return Ranged(DivorceFeeRange(amount)); }
ShownFee PersonalityShown(double amount) { return Ranged(PersonalityFeeRange(amount)); }
ShownFee ExecutionShown(double amount) { return Single(ExecutionFee(amount)); }
ShownFee PreservationShown(double amount) { return Single(PreservationFee(amount)); }
ShownFee PaymentOrderShown(double amount) { return Shared(PaymentOrderSteps(amount)); }
ShownFee BankruptcyShown(double amount) { return Shared(BankruptcyFeeSteps(amount)); }
// Two boxes with no fee text of their own: a batch writes them as a range.
ShownFee AgencyShown(double amount) { return Ranged(AgencyFeeBounds(amount)); }

// The fee is a template argument because a row stores a plain function pointer, which cannot carry
// a captured value. Each instantiation has the ExplainFunction signature and ignores the typed
// text and the detail level.
template <FixedFee F>
Explanation ExplainFixed(std::string_view, Detail)
{
    return ExplainFixedFee(F);
}

// The null schedule is what sends a computation to the fixed fee. As readsAmount is false, the
// typed text plays no part in the fee.
constexpr CaseTypeRow Fixed(CaseType type, Calculator calculator, FixedFee fee, FeeBox box, bool clearsAmount,
                            ExplainFunction explain)
{
    return {type, calculator, false, fee, nullptr, explain, box, clearsAmount};
}

// With no fixed fee set, the schedule applies to every amount, 0 included. A row needs a schedule
// or a fixed fee, since the fixed fee is dereferenced whenever the schedule is not used.
constexpr CaseTypeRow Scheduled(CaseType type, Calculator calculator, ShownFeeFunction schedule,
                                ExplainFunction explain, FeeBox box)
{
    return {type, calculator, true, std::nullopt, schedule, explain, box, false};
}

// A range per case, which a case without an amount has (第十三条第（二）项).
constexpr CaseTypeRow PerCaseRanged(CaseType type, Calculator calculator, ShownFeeFunction schedule,
                                    ExplainFunction explain, FeeBox box)
{
    CaseTypeRow row = Scheduled(type, calculator, schedule, explain, box);
    // This makes amountOptional() true although the row has no fixed fee. The fee for an amount of
    // 0 still comes from the schedule.
    row.perCaseWithoutAmount = true;
    return row;
}

using enum CaseType;
using C = Calculator;
using B = FeeBox;
using F = FixedFee;

// CatalogueRow uses the enumerator's value as the index, so a new case type must take the same
// position here and in CaseType; otherwise a lookup returns another type's fee without any error.
// The intellectual property row is written out because it has both a schedule and a fixed fee,
// which no builder provides.
const CaseTypeRow kRows[] = {
    Scheduled(Property, C::Civil, PropertyShown, ExplainPropertyCase, B::AcceptanceFee),
    Fixed(NonProperty, C::Civil, F::NonProperty, B::AcceptanceFee, true, ExplainFixed<F::NonProperty>),
    PerCaseRanged(Divorce, C::Civil, DivorceShown, ExplainDivorce, B::AcceptanceFee),
    PerCaseRanged(PersonalityRights, C::Civil, PersonalityShown, ExplainPersonalityRights, B::AcceptanceFee),
    // Charged as a property case, or by the case without an amount.
    {IntellectualProperty, C::Civil, true, F::IntellectualPropertyNoAmount, PropertyShown,
     ExplainIntellectualProperty, B::AcceptanceFee, true},
    Fixed(LabourDispute, C::Civil, F::LabourDispute, B::AcceptanceFee, false, ExplainFixed<F::LabourDispute>),
    Fixed(JurisdictionObjection, C::Civil, F::JurisdictionObjection, B::AcceptanceFee, false,
          ExplainFixed<F::JurisdictionObjection>),
    Fixed(AdministrativeTrademarkPatent, C::Administrative, F::AdministrativeTrademarkPatent, B::AcceptanceFee, false,
          ExplainFixed<F::AdministrativeTrademarkPatent>),
    Fixed(AdministrativeOther, C::Administrative, F::AdministrativeOther, B::AcceptanceFee, false,
          ExplainFixed<F::AdministrativeOther>),
    Scheduled(Execution, C::Application, ExecutionShown, ExplainExecution, B::ApplicationFee),
    Fixed(ExecutionWithoutAmount, C::Application, F::ExecutionWithoutAmount, B::ApplicationFee, false,
          ExplainFixed<F::ExecutionWithoutAmount>),
    Scheduled(Preservation, C::Application, PreservationShown, ExplainPreservation, B::ApplicationFee),
    Scheduled(PaymentOrder, C::Application, PaymentOrderShown, ExplainPaymentOrder, B::ApplicationFee),
    Fixed(PublicSummons, C::Application, F::PublicSummons, B::ApplicationFee, false, ExplainFixed<F::PublicSummons>),
    Fixed(ArbitralAward, C::Application, F::ArbitralAward, B::ApplicationFee, false, ExplainFixed<F::ArbitralAward>),
    Scheduled(Bankruptcy, C::Application, BankruptcyShown, ExplainBankruptcy, B::ApplicationFee),
    Fixed(MaritimeLiabilityFund, C::Maritime, F::MaritimeLiabilityFund, B::PreservationFee, false,
          ExplainFixed<F::MaritimeLiabilityFund>),
    Fixed(MaritimeInjunction, C::Maritime, F::MaritimeInjunction, B::PreservationFee, false,
          ExplainFixed<F::MaritimeInjunction>),
    Fixed(MaritimeLienSummons, C::Maritime, F::MaritimeLienSummons, B::PreservationFee, false,
          ExplainFixed<F::MaritimeLienSummons>),
    Fixed(MaritimeClaimRegistration, C::Maritime, F::MaritimeClaimRegistration, B::PreservationFee, false,
          ExplainFixed<F::MaritimeClaimRegistration>),
    Fixed(MaritimeGeneralAverage, C::Maritime, F::MaritimeGeneralAverage, B::PreservationFee, false,
          ExplainFixed<F::MaritimeGeneralAverage>),
    Scheduled(AgencyFee, C::Agency, AgencyShown, ExplainAgencyFee, B::AgencyLimits),
};

}  // namespace

// The span views a constant static array, so it stays valid for the life of the program.
std::span<const CaseTypeRow> CaseCatalogue() { return kRows; }

// The type must be a declared enumerator, as its value becomes the index directly. AgencyFee, the
// last one, is index 21 in a table of 22 rows.
const CaseTypeRow &CatalogueRow(CaseType type)
{
    // The rows are in enumerator order.
    return kRows[static_cast<std::size_t>(type)];
}

FeeBox FeeBoxOf(Calculator calculator)
{
    // The first row of the calculator decides, which is enough only while all rows of one
    // calculator share a box.
    for (const CaseTypeRow &row : kRows) {
        if (row.calculator == calculator)
            return row.feeBox;
    }
    // Each of the five calculators has at least one row, so this return serves only a value
    // outside the enumeration.
    return FeeBox::AcceptanceFee;
}

}  // namespace fees
