#include "fees/agency_fee.h"

#include "fees/fee_schedules.h"

namespace fees {

AgencyLimits AgencyFeeBounds(double amount)
{
    return {EvaluateSchedule(kAgencySchedule, amount, FeeEnd::High).fee,
            EvaluateSchedule(kAgencySchedule, amount, FeeEnd::Low).fee};
}

}  // namespace fees
