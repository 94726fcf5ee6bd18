/*
 * Gets each range by evaluating one schedule twice for the same amount, at its low and its high
 * end, so both ends share their bands.
 */
#include "fees/civil_ranges.h"

#include "fees/fee_schedules.h"

namespace fees {

FeeRange DivorceFeeRange(double amount)
{
    return {EvaluateSchedule(kDivorceSchedule, amount, FeeEnd::Low).fee,
            EvaluateSchedule(kDivorceSchedule, amount, FeeEnd::High).fee};
}

FeeRange PersonalityFeeRange(double amount)
{
    return {EvaluateSchedule(kPersonalitySchedule, amount, FeeEnd::Low).fee,
            EvaluateSchedule(kPersonalitySchedule, amount, FeeEnd::High).fee};
}

}  // namespace fees
