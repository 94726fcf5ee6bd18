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

double BankruptcyFee(double amount)
{
    const double half = PropertyCaseFee(amount) / kBankruptcyShare;
    double fee = RoundHalfEven(half);
    // The maximum is tested on the unrounded half.
    if (half > kBankruptcyCap)
        fee = kBankruptcyCap;
    return fee;
}

}  // namespace fees
