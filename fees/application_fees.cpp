/*
 * Turns an amount into the application fees. Execution and preservation evaluate a banded schedule
 * at its low end, while payment order and bankruptcy divide the property-case fee through one
 * shared helper that keeps the intermediate values. The plain fee functions return the final field
 * of those steps, so a fee and its worked steps come from one calculation.
 */
#include "fees/application_fees.h"

#include "fees/fee_schedules.h"
#include "fees/property_case_fee.h"
#include "fees/rounding.h"

namespace fees {
namespace {

ShareSteps Share(double amount, int denominator, std::optional<double> cap)
{
    ShareSteps steps;
    steps.propertyFee = PropertyCaseFee(amount);
    steps.denominator = denominator;
    steps.share = steps.propertyFee / denominator;
    steps.rounded = RoundHalfEven(steps.share);
    steps.cap = cap;
    // The maximum is tested on the unrounded share.
    steps.capped = cap && steps.share > *cap;
    // A share exactly equal to the maximum is not capped and takes the rounded value.
    steps.fee = steps.capped ? *cap : steps.rounded;
    return steps;
}

}  // namespace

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

ShareSteps PaymentOrderSteps(double amount) { return Share(amount, kPaymentOrderShare, std::nullopt); }

double PaymentOrderFee(double amount) { return PaymentOrderSteps(amount).fee; }

ShareSteps BankruptcyFeeSteps(double amount) { return Share(amount, kBankruptcyShare, kBankruptcyCap); }

double BankruptcyFee(double amount) { return BankruptcyFeeSteps(amount).fee; }

}  // namespace fees
