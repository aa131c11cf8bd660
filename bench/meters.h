#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tillside {

// Clocks, in seconds. The processor's don't run while another program has the core.
double ThreadSeconds();
double ProcessSeconds();
double UnixSeconds();
// The processor time of the running processes that this one started, such as its server.
double ChildrenSeconds();

template <class Work>
double MillisecondsOf(double (*clock)(), Work work) {
    const double start = clock();
    work();
    return (clock() - start) * 1000;
}

// How often this thread has asked for heap memory, in the game or in a library.
int64_t CountAllocations();
double PeakMegabytes();
// The peaks of the running processes that this one started, added up. Libraries that they share count in each.
double ChildrenPeakMegabytes();

// Readings of one quantity.
class Samples {
public:
    void Add(double value) { _values.push_back(value); }

    double Percentile(double percent) const;
    double Least() const { return Percentile(0); }
    double Median() const { return Percentile(50); }
    double Most() const { return Percentile(100); }

private:
    std::vector<double> _values;
};

// Prints a figure's line, which ends in "ok" or "over".
void Report(std::string_view figure, double value, double budget, std::string_view unit = {});

} // namespace tillside
