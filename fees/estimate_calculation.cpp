/*
 * Turns a civil case type and one of four calculators into a case catalogue entry, runs Compute on
 * it and hands back only the explanation. The Civil calculator keeps the entry mapped from the
 * case type; the other three replace it, so the type has no effect on their result.
 */
#include "fees/estimate_calculation.h"

#include "fees/compute.h"

namespace fees {
namespace {

CaseType CatalogueTypeOf(CivilCase type)
{
    switch (type) {
    case CivilCase::Property: return CaseType::Property;
    case CivilCase::NonProperty: return CaseType::NonProperty;
    case CivilCase::Divorce: return CaseType::Divorce;
    case CivilCase::PersonalityRights: return CaseType::PersonalityRights;
    case CivilCase::IntellectualProperty: return CaseType::IntellectualProperty;
    case CivilCase::LabourDispute: return CaseType::LabourDispute;
    case CivilCase::JurisdictionObjection: return CaseType::JurisdictionObjection;
    }
    // The switch names every enumerator; this return serves only a value outside the enumeration.
    return CaseType::Property;
}

}  // namespace

Explanation CalculatorExplanation(EstimateCalculator calculator, CivilCase type,
                                  const std::optional<std::string>& amount)
{
    // An absent amount becomes an empty view. The view borrows the caller's string, which outlives
    // the call to Compute.
    const std::string_view typed = amount ? std::string_view(*amount) : std::string_view();
    CaseType entry = CatalogueTypeOf(type);
    switch (calculator) {
    case EstimateCalculator::Preservation: entry = CaseType::Preservation; break;
    // 没有执行金额或者价额的: the per-case range of 其他案件执行.
    case EstimateCalculator::Execution: entry = amount ? CaseType::Execution : CaseType::ExecutionWithoutAmount; break;
    case EstimateCalculator::AgencyFee: entry = CaseType::AgencyFee; break;
    case EstimateCalculator::Civil: break;
    }
    // The catalogue's computation, as every calculator window computes it.
    return Compute(entry, typed).explanation;
}

}  // namespace fees
