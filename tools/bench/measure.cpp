/*
 * Reads the system's clocks and this process's memory, and picks percentiles from samples. The
 * clocks share one conversion to milliseconds, and the gauges share one search through
 * /proc/self/status, so they work on Linux only.
 */
#include "bench/measure.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "platform/base/error.h"

namespace bench {
namespace {

double Read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    // For example, 2 s and 500,000,000 ns give 2000 + 500 = 2500.
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // stod skips the blanks before the number and stops at the unit after it: 20480 kB
            // gives 20.
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    throw engine::Error("/proc/self/status has no " + field);
}

}  // namespace

double WallTime() {
    return Read(CLOCK_MONOTONIC);
}

double ThreadTime() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessTime() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double Memory() {
    return Megabytes("VmRSS:");
}

double PeakMemory() {
    return Megabytes("VmHWM:");
}

double Percentile(std::vector<double> samples, double percent) {
    if (samples.empty()) {
        throw engine::Error("nothing was measured");
    }
    std::ranges::sort(samples);
    // The rank counts from 1, so `percent` must be above 0. With 200 samples, 99 percent gives
    // rank 198, which is index 197.
    return samples[static_cast<std::size_t>(std::ceil(samples.size() * percent / 100)) - 1];
}

}  // namespace bench
