/*
 * Evaluates one schedule twice, at its low and high ends, keeping the fees.
 */
#include "fees/agency_fee.h"

#include "fees/fee_schedules.h"

namespace fees {

FeeRange AgencyFeeBounds(double amount)
{
    return {EvaluateSchedule(kAgencySchedule, amount, FeeEnd::Low).fee,
            EvaluateSchedule(kAgencySchedule, amount, FeeEnd::High).fee};
}

}  // namespace fees
