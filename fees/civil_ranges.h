#pragma once

#include "fees/fee_range.h"

namespace fees {

// Divorce case: a per-case range plus a share of the property above a bound,
// the sum rounded once (kDivorceSchedule in fee_schedules.cpp); the high end
// is the low end plus the per-case span.
FeeRange DivorceFeeRange(double amount);

// Cases on name, likeness, reputation, honour and other personality rights:
// a per-case range plus the banded shares of the damages
// (kPersonalitySchedule in fee_schedules.cpp); the high end is the low end
// plus the per-case span.
FeeRange PersonalityFeeRange(double amount);

}  // namespace fees
