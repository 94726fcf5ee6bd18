#pragma once

namespace fees {

// Case acceptance fee of a property case, by the ten-band schedule of the
// national measures (50 yuan up to 10,000, then 2.5 % down to 0.5 %).
// Each band is evaluated on the whole amount: RoundHalfEven(x * rate) + base,
// with exclusive lower and inclusive upper bounds. Zero, negative amounts
// (and NaN) fall into the first band: 50.
double PropertyCaseFee(double amount);

}  // namespace fees
