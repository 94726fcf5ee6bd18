/*
 * Computes a case from its catalogue row: it reads the amount if the row wants one, picks the
 * schedule or the fixed fee, lists the box writes in order and attaches the explanation.
 * ShownFeeOf makes the same choice for an amount already read.
 */
#include "fees/compute.h"

#include "fees/amount_reading.h"
#include "fees/fee_text.h"

namespace fees {
namespace {

ShownFee FixedShown(FixedFee fee)
{
    const FixedFeeEntry entry = FixedFeeData(fee);
    return {double(entry.low), double(entry.high), entry.low != entry.high, std::string(FixedFeeText(fee)),
            std::nullopt};
}

// Whether the row's schedule gives the fee of `amount`, rather than its
// fixed fee.
bool Scheduled(const CaseTypeRow &row, double amount)
{
    // An intellectual property case has both sources: an amount of 0, which unreadable text also
    // gives, takes the fixed fee, and an amount of 1 takes the schedule.
    return row.schedule != nullptr && !(row.fixedFee && amount == 0);
}

}  // namespace

ShownFee ShownFeeOf(CaseType type, double amount)
{
    const CaseTypeRow &row = CatalogueRow(type);
    // Dereferencing the fixed fee relies on every row without a schedule having one.
    return Scheduled(row, amount) ? row.schedule(amount) : FixedShown(*row.fixedFee);
}

FeeResult Compute(CaseType type, std::string_view typed, Detail detail)
{
    const CaseTypeRow &row = CatalogueRow(type);
    FeeResult result;
    result.type = type;
    if (row.readsAmount)
        result.amount = ReadAmount(typed);
    if (Scheduled(row, result.amount)) {
        result.amountEchoed = true;
        result.writes.push_back({Box::Amount, NumberText(result.amount)});
        result.shown = row.schedule(result.amount);
    } else {
        result.shown = FixedShown(*row.fixedFee);
        if (row.fixedFeeClearsAmount)
            result.writes.push_back({Box::Amount, {}});
    }
    if (row.feeBox == FeeBox::AgencyLimits) {
        result.writes.push_back({Box::FeeHigh, NumberText(result.shown.high)});
        result.writes.push_back({Box::FeeLow, NumberText(result.shown.low)});
    } else {
        if (result.shown.overwritten)
            result.writes.push_back({Box::Fee, *result.shown.overwritten});
        result.writes.push_back({Box::Fee, result.shown.text});
    }
    // The explanation works from the typed text, not from the double read above.
    result.explanation = row.explain(typed, detail);
    return result;
}

}  // namespace fees
