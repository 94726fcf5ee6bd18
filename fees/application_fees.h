#pragma once

namespace fees {

// Application fee for enforcing a judgment with an amount: 50 yuan up to
// 10,000, then 1.5 %, 1 %, 0.5 % and 0.1 % of each further part.
double ExecutionFee(double amount);

// Application fee for preservation measures: 30 yuan up to 1,000, then 1 %
// up to 100,000 and 0.5 % above, capped at 5,000.
double PreservationFee(double amount);
inline constexpr double kPreservationCap = 5000;

// Payment order: one third of the property-case fee, rounded again.
double PaymentOrderFee(double amount);
inline constexpr int kPaymentOrderShare = 3;

// Bankruptcy: half the property-case fee, rounded again; a half above
// 300,000 gives 300,000. The window writes the rounded half first and then,
// where the maximum applies, the maximum over it.
struct BankruptcySteps {
    double propertyFee = 0;
    double half = 0;     // propertyFee / 2, unrounded
    double rounded = 0;  // RoundHalfEven(half)
    bool capped = false;  // the unrounded half is above the maximum
    double fee = 0;       // what the fee box shows in the end
};
BankruptcySteps BankruptcyFeeSteps(double amount);
double BankruptcyFee(double amount);
inline constexpr int kBankruptcyShare = 2;
inline constexpr double kBankruptcyCap = 300000;

}  // namespace fees
