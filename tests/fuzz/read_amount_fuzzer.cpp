// Feeds arbitrary bytes to ReadAmount and checks what must hold for every
// text: the amount is finite and normal (or zero), its echo is plain text
// that reads back as the same amount to 15 digits, and every schedule gives
// a whole, finite fee for it. The part of the text that reading reports as
// used holds the whole number; explaining and writing in uppercase never fail.
#include "fees/fees.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool IsWhole(double value) { return std::isfinite(value) && std::trunc(value) == value; }

// high = low + span, visible as such while low is small enough to keep units.
bool Spans(const fees::FeeRange& range, double span)
{
    return IsWhole(range.low) && range.high >= range.low && (range.low > 0x1p52 || range.high - range.low == span);
}

// The echo of an amount: digits, at most one point, an optional leading
// minus and an optional exponent; never a blank or a grouping comma.
bool IsPlainNumberText(std::string_view text)
{
    if (text.empty() || text.size() > 24)
        return false;
    for (const char c : text) {
        const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E';
        if (!allowed)
            return false;
    }
    return text.front() != '+' && text.back() != '.';
}

// Echoing and re-reading can fall outside the double range only at its very
// edges, where 15 digits round beyond the largest or below the smallest
// normal double; such a text reads as 0 by rule.
bool AtRangeEdge(double amount)
{
    const double magnitude = std::fabs(amount);
    return magnitude >= 1.79769313486231e308 || magnitude < 2.2250738585073e-308;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double amount = fees::ReadAmount(text);
    Check(std::isfinite(amount));
    Check(amount == 0 || std::fabs(amount) >= DBL_MIN);

    const std::string echo = fees::NumberText(amount);
    Check(IsPlainNumberText(echo));
    const double reread = fees::ReadAmount(echo);
    const bool same = reread == amount || fees::NumberText(reread) == echo;
    Check(same || (reread == 0 && AtRangeEdge(amount)));

    Check(fees::BlankedNumberText(amount).size() == echo.size() + (amount < 0 ? 0 : 1));

    const double propertyFee = fees::PropertyCaseFee(amount);
    Check(IsWhole(propertyFee) && propertyFee >= 50);
    Check(IsWhole(fees::ExecutionFee(amount)) && fees::ExecutionFee(amount) >= 50);
    const double preservation = fees::PreservationFee(amount);
    Check(IsWhole(preservation) && preservation >= 30 && preservation <= 5000);
    const fees::FeeRange divorce = fees::DivorceFeeRange(amount);
    Check(Spans(divorce, 250));
    const fees::FeeRange personality = fees::PersonalityFeeRange(amount);
    Check(Spans(personality, 400));
    const fees::FeeRange agency = fees::AgencyFeeBounds(amount);
    Check(IsWhole(agency.high) && IsWhole(agency.low) && agency.high >= agency.low);

    const fees::AmountReading reading = fees::ReadLeadingAmount(text);
    Check(reading.amount == amount || (std::isnan(reading.amount) && std::isnan(amount)));
    Check(reading.used <= text.size());
    const double prefix = fees::ReadAmount(text.substr(0, reading.used));
    Check(prefix == amount && std::signbit(prefix) == std::signbit(amount));
    Check(!reading.outOfRange || amount == 0);

    const fees::Explanation explanation = fees::ExplainPropertyCase(text);
    Check(explanation.shownLow == propertyFee && !explanation.steps.empty());
    // In whole fen up to 10^12 yuan the shown fee is within half a yuan of
    // the exact result (its double product may fall on the other side of an
    // exact half, as at 1337500); beyond, the explanation shows whatever
    // difference there is. The cause is told wherever they differ. Digits
    // written past what the double holds ("15002215300.00000051") make the
    // exact result that of the amount as written, which the reading itself
    // moves further.
    const fees::ExactAmount difference =
        fees::ExactAmount::OfBinaryValue(explanation.shownLow) - explanation.exact.low;
    const bool readAsWritten = explanation.written == fees::ExactAmount::FromDouble(amount);
    if (readAsWritten && std::fabs(amount) <= 1e12 && std::trunc(amount * 100) == amount * 100)
        Check(difference.Abs() <= fees::ExactAmount::Whole(1).DividedBy(2));
    Check(explanation.lowWay.has_value() && (explanation.lowWay->cause == fees::Cause::None) == difference.IsZero());
    if (const auto words = fees::UppercaseFeeText(text))
        Check(words->rfind("人民币", 0) == 0);
    return 0;
}
