/*
 * Prints figures, reads this process's memory from /proc and picks percentiles by rank.
 */
#include "Report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace Report {

void Figure(const std::string& name, double value) {
    std::printf("%s %.6g\n", name.c_str(), value);
    std::fflush(stdout);
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

// The key includes its colon, as the file is split at blanks; 0 when the file or key is absent.
double StatusKib(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key) {
            double kib = 0;
            status >> kib;
            return kib;
        }
    return 0;
}

}  // namespace

double PeakKib() {
    return StatusKib("VmHWM:");
}

double ResidentKib() {
    return StatusKib("VmRSS:");
}

double Percentile(std::vector<std::int64_t> values, double fraction) {
    if (values.empty())
        return 0;
    // Rounds to the nearest rank, so `fraction` must lie in 0..1. At 0.5, five values give index
    // 2, and four also give 2, the upper of the middle pair.
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return static_cast<double>(values[at]);
}

double Median(std::vector<std::int64_t> values) {
    return Percentile(std::move(values), 0.5);
}

}  // namespace Report
