#include "bench/Measure.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <stdexcept>

namespace {

thread_local int allocations = 0;

double MillisecondsOn(clockid_t clock, const std::function<void()>& work) {
  timespec start;
  timespec end;
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

namespace bench {

Figures InOwnProcess(const std::function<Figures()>& measure) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");

  std::fflush(stdout);
  if (fork() == 0) {
    const Figures figures = measure();
    _exit(write(ends[1], figures.data(), figures.size() * sizeof(double)) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }

  close(ends[1]);
  Figures figures;
  for (double figure; read(ends[0], &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
  close(ends[0]);
  wait(nullptr);
  if (figures.empty()) throw std::runtime_error("a measurement failed");
  return figures;
}

double ThreadMilliseconds(const std::function<void()>& work) {
  return MillisecondsOn(CLOCK_THREAD_CPUTIME_ID, work);
}
double WallMilliseconds(const std::function<void()>& work) {
  return MillisecondsOn(CLOCK_MONOTONIC, work);
}

double Median(int count, const std::function<double()>& sample) {
  Figures samples(count);
  std::ranges::generate(samples, sample);
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

int CountAllocations(const std::function<void()>& work) {
  const int before = allocations;
  work();
  return allocations - before;
}

double MemoryMegabytes(std::string_view kind) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(kind)) return std::stod(line.substr(kind.size() + 1)) / 1024;
  }
  return 0;
}

void Report(std::string_view name, double value) {
  fmt::print("{}: {:.3g}\n", name, value);
}

}  // namespace bench
