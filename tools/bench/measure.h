// Clocks, gauges and statistics. Times are in milliseconds.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The same in every process.
double WallTime();
// Of this thread, and of all threads together. Neither runs on while other programs have the core.
double ThreadTime();
double ProcessTime();

template <class Work>
double TimeOf(double (&clock)(), Work work) {
    const double start = clock();
    work();
    return clock() - start;
}

// In megabytes: now, and at the most.
double Memory();
double PeakMemory();

// The smallest sample that `percent` of them do not exceed. Throws when there is none.
double Percentile(std::vector<double> samples, double percent);

}  // namespace bench
