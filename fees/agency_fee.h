#pragma once

#include "fees/fee_range.h"

namespace fees {

// Lower and upper limits of a lawyer's agency fee in a civil or
// administrative case concerning property, by the banded percentages of the
// provincial temporary standard (kAgencySchedule in fee_schedules.cpp),
// evaluated on the whole amount per band.
FeeRange AgencyFeeBounds(double amount);

}  // namespace fees
