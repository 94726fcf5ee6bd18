#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace bench {

// Console output as usual, and the time per iteration of each run, so that a
// benchmark program can print the ratio of two of them after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    enum class Clock { Cpu, Wall };

    // Colours only on a terminal, so that redirected output stays plain.
    explicit RatioReporter(Clock clock)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular), m_clock(clock)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name] =
                    m_clock == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // The time per iteration of the named benchmark, 0 where it did not run.
    double time(const std::string &name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0 : found->second;
    }

private:
    Clock m_clock;
    std::map<std::string, double> m_times;
};

}  // namespace bench
