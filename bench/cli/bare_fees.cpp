// The floor for quorvel-fees: reads amounts one a line from standard input,
// calls the same fee function as the calculator window and prints each fee
// with std::to_chars. With an amount as its argument it prints that one fee
// and ends, for the start-up comparison; it links Qt Core as quorvel-fees
// does, so that both load the same libraries.
#include "fees/amount_reading.h"
#include "fees/property_case_fee.h"

#include <QtGlobal>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

void print(double fee)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer - 1, fee);
    *end = '\n';
    std::fwrite(buffer, 1, size_t(end - buffer + 1), stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    // Qt Core is loaded and used, as by the program measured against.
    if (qVersion() == nullptr)
        return 1;
    if (argc > 1) {
        print(fees::PropertyCaseFee(fees::ReadAmount(argv[1])));
        return 0;
    }
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line))
        print(fees::PropertyCaseFee(fees::ReadAmount(line)));
    return 0;
}
