/*
 * Turns a case type and an amount into the ends and the text of the fee to show. shownFee asks
 * fixedFeeOf first; a type with a fixed fee is answered from the fixed-fee data and its amount is
 * not read. The other types go on to a second switch, which hands the amount to a fee function.
 * Small builders put each result into the same ShownFee form, and nothing is kept between calls.
 */
#include "sheets/shown_fee.h"

#include "fees/agency_fee.h"
#include "fees/application_fees.h"
#include "fees/civil_ranges.h"
#include "fees/fee_text.h"
#include "fees/property_case_fee.h"

namespace sheets {
namespace {

using wording::CaseType;

ShownFee single(double fee) { return {fee, fee, false, fees::NumberText(fee)}; }

// The range flag is set even if both ends come out equal, unlike fixed(), which compares them.
ShownFee range(fees::FeeRange fee) { return {fee.low, fee.high, true, fees::RangeText(fee.low, fee.high)}; }

ShownFee fixed(fees::FixedFee fee)
{
    const fees::FixedFeeEntry entry = fees::FixedFeeData(fee);
    // Text comes from the fixed-fee data, not from formatting the two ends.
    return {double(entry.low), double(entry.high), entry.low != entry.high, std::string(fees::FixedFeeText(fee))};
}

}  // namespace

std::optional<fees::FixedFee> fixedFeeOf(CaseType type)
{
    switch (type) {
    case CaseType::NonProperty: return fees::FixedFee::NonProperty;
    case CaseType::LabourDispute: return fees::FixedFee::LabourDispute;
    case CaseType::JurisdictionObjection: return fees::FixedFee::JurisdictionObjection;
    case CaseType::AdministrativeTrademarkPatent: return fees::FixedFee::AdministrativeTrademarkPatent;
    case CaseType::AdministrativeOther: return fees::FixedFee::AdministrativeOther;
    case CaseType::ExecutionWithoutAmount: return fees::FixedFee::ExecutionWithoutAmount;
    case CaseType::PublicSummons: return fees::FixedFee::PublicSummons;
    case CaseType::ArbitralAward: return fees::FixedFee::ArbitralAward;
    case CaseType::MaritimeLiabilityFund: return fees::FixedFee::MaritimeLiabilityFund;
    case CaseType::MaritimeInjunction: return fees::FixedFee::MaritimeInjunction;
    case CaseType::MaritimeLienSummons: return fees::FixedFee::MaritimeLienSummons;
    case CaseType::MaritimeClaimRegistration: return fees::FixedFee::MaritimeClaimRegistration;
    case CaseType::MaritimeGeneralAverage: return fees::FixedFee::MaritimeGeneralAverage;
    // A new fixed-fee type needs its case above: without one it falls through to the default of
    // shownFee and is charged as a property case.
    default: return std::nullopt;
    }
}

ShownFee shownFee(CaseType type, double amount)
{
    if (const std::optional<fees::FixedFee> fee = fixedFeeOf(type))
        return fixed(*fee);
    switch (type) {
    case CaseType::Divorce: return range(fees::DivorceFeeRange(amount));
    case CaseType::PersonalityRights: return range(fees::PersonalityFeeRange(amount));
    case CaseType::IntellectualProperty:
        // Exactly 0 counts as no amount, so a negative amount still goes to PropertyCaseFee.
        return amount != 0 ? single(fees::PropertyCaseFee(amount))
                           : fixed(fees::FixedFee::IntellectualPropertyNoAmount);
    case CaseType::Execution: return single(fees::ExecutionFee(amount));
    case CaseType::Preservation: return single(fees::PreservationFee(amount));
    case CaseType::PaymentOrder: return single(fees::PaymentOrderFee(amount));
    case CaseType::Bankruptcy: return single(fees::BankruptcyFee(amount));
    // Two boxes, no fee text of their own: a batch writes them as a range.
    case CaseType::AgencyFee: return range(fees::AgencyFeeBounds(amount));
    default: return single(fees::PropertyCaseFee(amount));
    }
}

}  // namespace sheets
