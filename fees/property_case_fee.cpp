/*
 * Prices a property case on its banded schedule, keeping the low-end fee.
 */
#include "fees/property_case_fee.h"

#include "fees/fee_schedules.h"

namespace fees {

double PropertyCaseFee(double amount)
{
    return EvaluateSchedule(kPropertyCaseSchedule, amount, FeeEnd::Low).fee;
}

}  // namespace fees
