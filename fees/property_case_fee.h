#pragma once

namespace fees {

// Case acceptance fee of a property case, by the banded schedule of the
// national measures (kPropertyCaseSchedule in fee_schedules.cpp). Each band
// is evaluated on the whole amount: RoundHalfEven(x * rate) + base, with
// exclusive lower and inclusive upper bounds. Zero, negative amounts (and
// NaN) fall into the per-case first band.
double PropertyCaseFee(double amount);

}  // namespace fees
