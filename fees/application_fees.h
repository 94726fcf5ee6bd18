#pragma once

#include <optional>

namespace fees {

// Application fee for enforcing a judgment with an amount, by the banded
// schedule kExecutionSchedule (fee_schedules.cpp).
double ExecutionFee(double amount);

// Application fee for preservation measures, by kPreservationSchedule
// (fee_schedules.cpp), capped at kPreservationCap.
double PreservationFee(double amount);
inline constexpr double kPreservationCap = 5000;

// A fee taken as a share of the calculator's own property-case fee (a double),
// rounded again, with the maximum (where there is one) tested on the
// unrounded share. The window writes the rounded share first and then, where
// the maximum applies, the maximum over it.
struct ShareSteps {
    double propertyFee = 0;   // PropertyCaseFee(amount)
    int denominator = 1;      // 3 for one third
    double share = 0;         // propertyFee / denominator, unrounded
    double rounded = 0;       // RoundHalfEven(share)
    std::optional<double> cap;  // the maximum, for the fees that have one
    bool capped = false;      // the unrounded share is above the maximum
    double fee = 0;           // what the fee box shows in the end
};

// Payment order: one third of the property-case fee.
ShareSteps PaymentOrderSteps(double amount);
double PaymentOrderFee(double amount);
inline constexpr int kPaymentOrderShare = 3;

// Bankruptcy: half the property-case fee, at most kBankruptcyCap.
ShareSteps BankruptcyFeeSteps(double amount);
double BankruptcyFee(double amount);
inline constexpr int kBankruptcyShare = 2;
inline constexpr double kBankruptcyCap = 300000;

}  // namespace fees
