// The tools of the benchmarks.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace bench {

using Figures = std::vector<double>;

// The game can run only once in a process, so each run of it gets one of its own. Throws when that fails.
Figures InOwnProcess(const std::function<Figures()>& measure);

// Processor time of the calling thread, which other work on the machine hardly changes.
double ThreadMilliseconds(const std::function<void()>& work);
double WallMilliseconds(const std::function<void()>& work);
double Median(int count, const std::function<double()>& sample);

int CountAllocations(const std::function<void()>& work);
// "VmRSS" is what is resident now, "VmHWM" the most that ever was.
double MemoryMegabytes(std::string_view kind);

// Each of these prints its lines of "name: value".
void MeasureHomeFrame();
void MeasureMapGrowth();
void MeasureMemory();
void MeasureSaveGrowth();
void Report(std::string_view name, double value);

}  // namespace bench
