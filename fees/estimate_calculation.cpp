#include "fees/estimate_calculation.h"

#include "fees/fixed_fees.h"

namespace fees {

Explanation CalculatorExplanation(EstimateCalculator calculator, CivilCase type,
                                  const std::optional<std::string>& amount)
{
    const std::string_view typed = amount ? std::string_view(*amount) : std::string_view();
    switch (calculator) {
    case EstimateCalculator::Preservation: return ExplainPreservation(typed);
    case EstimateCalculator::Execution:
        // 没有执行金额或者价额的: the per-case range of 其他案件执行.
        return amount ? ExplainExecution(typed) : ExplainFixedFee(FixedFee::ExecutionWithoutAmount);
    case EstimateCalculator::AgencyFee: return ExplainAgencyFee(typed);
    case EstimateCalculator::Civil: break;
    }
    switch (type) {
    case CivilCase::Property: return ExplainPropertyCase(typed);
    case CivilCase::NonProperty: return ExplainFixedFee(FixedFee::NonProperty);
    case CivilCase::Divorce: return ExplainDivorce(typed);
    case CivilCase::PersonalityRights: return ExplainPersonalityRights(typed);
    case CivilCase::IntellectualProperty: return ExplainIntellectualProperty(typed);
    case CivilCase::LabourDispute: return ExplainFixedFee(FixedFee::LabourDispute);
    case CivilCase::JurisdictionObjection: return ExplainFixedFee(FixedFee::JurisdictionObjection);
    }
    return ExplainPropertyCase(typed);
}

}  // namespace fees
