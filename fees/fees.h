#pragma once

// The pure fee rules: amount reading, fee text, every schedule, and how each
// fee is explained and written in uppercase.
#include "fees/agency_fee.h"
#include "fees/amount_reading.h"
#include "fees/application_fees.h"
#include "fees/case_catalogue.h"
#include "fees/citation.h"
#include "fees/civil_ranges.h"
#include "fees/compute.h"
#include "fees/exact_amount.h"
#include "fees/fee_explanation.h"
#include "fees/fee_range.h"
#include "fees/fee_schedules.h"
#include "fees/fee_text.h"
#include "fees/fixed_fees.h"
#include "fees/property_case_fee.h"
#include "fees/rounding.h"
#include "fees/uppercase_amount.h"
