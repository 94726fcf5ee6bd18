#pragma once

#include "fees/estimate.h"

#include <string_view>

namespace fees {

// The calculators a line of the estimate comes from.
enum class EstimateCalculator {
    Civil,         // the first- and second-instance fee of the case type
    Preservation,  // 申请保全
    Execution,     // 财产案件执行, or 其他案件执行 without an amount
    AgencyFee,     // 律师代理费
};

// The one place the estimate asks the calculators: the explanation of the
// fee `calculator` gives for `amount` (plain decimal digits; none where there
// is none), from the case catalogue's computation, holding the shown fee of
// the very function its window calls.
Explanation CalculatorExplanation(EstimateCalculator calculator, CivilCase type,
                                  const std::optional<std::string>& amount);

}  // namespace fees
