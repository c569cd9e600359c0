// The tools of the benchmarks.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

using Figures = std::vector<double>;

// The game can run only once in a process, so each run of it gets one of its own. Throws when that fails.
Figures InOwnProcess(const std::function<Figures()>& measure);

// A run of the game in a process of its own that stays up between samples, so that two runs can take turns sample by
// sample and a change in the machine's load falls on both alike. `start` runs in the new process, which is ready when
// the constructor returns, and gives what takes one sample there; its argument says which kind of sample.
class OwnProcess {
 public:
  using Sampler = std::function<Figures(int kind)>;

  explicit OwnProcess(const std::function<Sampler()>& start);
  OwnProcess(const OwnProcess&) = delete;
  OwnProcess& operator=(const OwnProcess&) = delete;
  ~OwnProcess();

  // Throws when the process has failed.
  Figures Sample(int kind);

 private:
  int _pid = -1;
  int _channel = -1;
};

// The samples of the two, which take turns one by one, each turn with the other one first.
std::array<std::vector<Figures>, 2> TakeTurns(OwnProcess& first, OwnProcess& second, int kind, int count);
// The median of one part of each sample.
double MedianOf(const std::vector<Figures>& samples, size_t part);

// Processor time of the calling thread, which other work on the machine hardly changes.
double ThreadMilliseconds(const std::function<void()>& work);
double WallMilliseconds(const std::function<void()>& work);
double Median(int count, const std::function<double()>& sample);
double Median(Figures samples);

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
