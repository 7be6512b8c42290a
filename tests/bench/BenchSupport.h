// Shared pieces of the benchmarks: the clock, medians, a temporary folder that removes
// itself, and the rows of the one table `make bench` prints.
#pragma once

#include "tests/core/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace tarvolin::bench {

// An interrupt only sets this; the benchmark's next check throws, so its temporary folders
// are removed on the way out.
inline volatile std::sig_atomic_t stopRequested = 0;

inline void CatchInterrupts()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopRequested = 1; });
}

inline void ThrowIfInterrupted()
{
    if (stopRequested) throw std::runtime_error("interrupted");
}

inline double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double Median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// A fresh folder under the temporary directory, removed with everything in it when the
// benchmark ends, also when a step throws: the tests' own.
using BenchFolder = tarvolin::testing::TempFolder;

// How a figure is held against its floor.
enum class Rule {
    AtMostRatio,     // figure <= limit x floor
    AtMostPlus,      // figure <= floor + limit
    Informational,   // shown beside the others, no target
};

// One row of the table: the figure, its floor, the ratio, the target and PASS or MISS.
inline void PrintRow(const std::string& figure, double value, double floor, const char* unit, Rule rule, double limit)
{
    const double ratio = floor > 0 ? value / floor : 0.0;
    char target[48] = "-";
    bool pass = true;
    switch (rule) {
    case Rule::AtMostRatio:
        std::snprintf(target, sizeof target, "<= %.2f x", limit);
        pass = value <= limit * floor;
        break;
    case Rule::AtMostPlus:
        std::snprintf(target, sizeof target, "<= floor + %g %s", limit, unit);
        pass = value <= floor + limit;
        break;
    case Rule::Informational:
        break;
    }
    const char* verdict = rule == Rule::Informational ? "-" : (pass ? "PASS" : "MISS");
    std::printf("%-52s %10.3f %10.3f %-4s %6.2f  %-20s %s\n", figure.c_str(), value, floor, unit, ratio, target, verdict);
    std::fflush(stdout);
}

}  // namespace tarvolin::bench
