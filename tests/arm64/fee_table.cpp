// Every banded fee, as the calculator windows write it, for a run of
// amounts: whole yuan, half yuan and cents across every band, from a seed.
// The same program built for this machine and for arm64 must print the same
// bytes: the fee arithmetic is the same on every processor.
//   fee_table COUNT
#include "fees/agency_fee.h"
#include "fees/application_fees.h"
#include "fees/civil_ranges.h"
#include "fees/fee_text.h"
#include "fees/property_case_fee.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A small generator of its own, so that both builds draw the same amounts.
std::uint64_t next(std::uint64_t &state)
{
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state >> 11;
}

}  // namespace

int main(int argc, char **argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    std::uint64_t state = 20261213;
    std::string out;
    for (long i = 0; i < count; ++i) {
        // Amounts below 10^d yuan for d from 2 to 11, in cents, so that
        // every band gets its share; one in eight a whole or half yuan.
        std::uint64_t limit = 100;
        for (std::uint64_t d = 2 + next(state) % 10; d > 0; --d)
            limit *= 10;
        std::uint64_t cents = next(state) % limit;
        if (next(state) % 8 == 0)
            cents -= cents % 50;
        const double amount = static_cast<double>(cents) / 100.0;
        const fees::FeeRange divorce = fees::DivorceFeeRange(amount);
        const fees::FeeRange personality = fees::PersonalityFeeRange(amount);
        const fees::FeeRange agency = fees::AgencyFeeBounds(amount);
        out += fees::NumberText(amount);
        for (const std::string &fee :
             {fees::NumberText(fees::PropertyCaseFee(amount)), fees::RangeText(divorce.low, divorce.high),
              fees::RangeText(personality.low, personality.high), fees::NumberText(fees::ExecutionFee(amount)),
              fees::NumberText(fees::PreservationFee(amount)), fees::NumberText(fees::PaymentOrderFee(amount)),
              fees::NumberText(fees::BankruptcyFee(amount)), fees::RangeText(agency.low, agency.high)}) {
            out += '\t';
            out += fee;
        }
        out += '\n';
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
