#include "fees/application_fees.h"

#include "fees/fee_schedules.h"
#include "fees/property_case_fee.h"
#include "fees/rounding.h"

namespace fees {

double ExecutionFee(double amount)
{
    return EvaluateSchedule(kExecutionSchedule, amount, FeeEnd::Low).fee;
}

double PreservationFee(double amount)
{
    double fee = EvaluateSchedule(kPreservationSchedule, amount, FeeEnd::Low).fee;
    if (fee > kPreservationCap)
        fee = kPreservationCap;
    return fee;
}

double PaymentOrderFee(double amount)
{
    return RoundHalfEven(PropertyCaseFee(amount) / kPaymentOrderShare);
}

BankruptcySteps BankruptcyFeeSteps(double amount)
{
    BankruptcySteps steps;
    steps.propertyFee = PropertyCaseFee(amount);
    steps.half = steps.propertyFee / kBankruptcyShare;
    steps.rounded = RoundHalfEven(steps.half);
    steps.fee = steps.rounded;
    // The maximum is tested on the unrounded half.
    steps.capped = steps.half > kBankruptcyCap;
    if (steps.capped)
        steps.fee = kBankruptcyCap;
    return steps;
}

double BankruptcyFee(double amount) { return BankruptcyFeeSteps(amount).fee; }

}  // namespace fees
