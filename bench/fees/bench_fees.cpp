// Times the calculators' compute path, NumberText(PropertyCaseFee(ReadAmount(text))),
// against a floor made of the C library's strtod and snprintf("%.15g") on the
// same texts, and prints the ratio of the two.
#include "fees/fees.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

// Amounts as users type them into an amount box.
const std::vector<std::string> kTexts = {
    "150000",     "10,000",   "1234567",   "2500000.50", "30000000", "800",
    "99999.99",   "1 000 000", "５００００", "12元",        "",         "20000",
    "5万",        "1.5E6",    "350000",    "0",          "7654321.1", "100001",
};

void ComputePath(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string& text : kTexts) {
            std::string fee = fees::NumberText(fees::PropertyCaseFee(fees::ReadAmount(text)));
            benchmark::DoNotOptimize(fee);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(ComputePath);

void StrtodSnprintfFloor(benchmark::State& state)
{
    char buffer[32];
    for (auto _ : state) {
        for (const std::string& text : kTexts) {
            const double value = std::strtod(text.c_str(), nullptr);
            const int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
            benchmark::DoNotOptimize(buffer);
            benchmark::DoNotOptimize(length);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTexts.size()));
}
BENCHMARK(StrtodSnprintfFloor);

// Hostile input: a long run of digits must be read in time linear in its length.
void ReadAmountLongDigits(benchmark::State& state)
{
    const std::string text(static_cast<std::size_t>(state.range(0)), '9');
    for (auto _ : state)
        benchmark::DoNotOptimize(fees::ReadAmount(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadAmountLongDigits)->RangeMultiplier(16)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter(bench::RatioReporter::Clock::Cpu);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double compute = reporter.time("ComputePath");
    const double floor = reporter.time("StrtodSnprintfFloor");
    if (compute > 0 && floor > 0)
        std::printf("ratio compute/floor = %.2f (target <= 1.50)\n", compute / floor);
    return 0;
}
