#pragma once

// The pure fee rules: amount reading, fee text, and every schedule.
#include "fees/agency_fee.h"
#include "fees/amount_reading.h"
#include "fees/application_fees.h"
#include "fees/civil_ranges.h"
#include "fees/fee_text.h"
#include "fees/property_case_fee.h"
#include "fees/rounding.h"
