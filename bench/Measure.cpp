/*
 * Runs measurements in forked processes and supplies the clocks, counters and medians for them.
 * InOwnProcess is one-shot: its child writes the figures to a pipe and exits. OwnProcess keeps its
 * child in Serve, which sends one ready byte and then answers each int kind with a size_t count
 * and that many doubles. Both ends are the same program, so values travel as raw bytes. The
 * replaced operator new feeds the counter that CountAllocations reads.
 */
#include "bench/Measure.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

thread_local int allocations = 0;

double MillisecondsOn(clockid_t clock, const std::function<void()>& work) {
  timespec start;
  timespec end;
  clock_gettime(clock, &start);
  work();
  clock_gettime(clock, &end);
  // The nanosecond part may be negative: from 1.9 s to 2.1 s this gives 1000 - 800 = 200.
  return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

bool WriteAll(int file, const void* bytes, size_t size) {
  for (const char* next = static_cast<const char*>(bytes); size > 0;) {
    // MSG_NOSIGNAL turns a vanished reader into an error return instead of a SIGPIPE that would
    // end the process. send works on sockets alone, so the channel must be a socketpair, not a
    // pipe.
    const ssize_t written = send(file, next, size, MSG_NOSIGNAL);
    if (written <= 0) return false;
    next += written;
    size -= written;
  }
  return true;
}

bool ReadAll(int file, void* bytes, size_t size) {
  for (char* next = static_cast<char*>(bytes); size > 0;) {
    const ssize_t got = read(file, next, size);
    if (got <= 0) return false;
    next += got;
    size -= got;
  }
  return true;
}

// Answers each kind that arrives with the figures of one sample, until the kind is negative or the asker has gone.
int Serve(const std::function<bench::OwnProcess::Sampler()>& start, int channel) {
  const bench::OwnProcess::Sampler sample = start();
  constexpr char kReady = 1;
  if (!WriteAll(channel, &kReady, 1)) return EXIT_FAILURE;

  for (int kind; ReadAll(channel, &kind, sizeof kind) && kind >= 0;) {
    const bench::Figures figures = sample(kind);
    const size_t count = figures.size();
    if (!WriteAll(channel, &count, sizeof count) || !WriteAll(channel, figures.data(), count * sizeof(double)))
      return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would be taken for a failure here, so at least one byte is
  // asked for.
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

  // With this copy of the write end open, the loop below would never see the end of the stream. A
  // failed fork comes here too and leaves figures empty.
  close(ends[1]);
  Figures figures;
  for (double figure; read(ends[0], &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
  close(ends[0]);
  wait(nullptr);
  if (figures.empty()) throw std::runtime_error("a measurement failed");
  return figures;
}

OwnProcess::OwnProcess(const std::function<Sampler()>& start) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("cannot make a channel");

  std::fflush(stdout);
  _pid = fork();
  if (_pid == 0) {
    close(ends[0]);
    _exit(Serve(start, ends[1]));
  }

  close(ends[1]);
  _channel = ends[0];
  char ready = 0;
  if (_pid < 0 || !ReadAll(_channel, &ready, 1)) throw std::runtime_error("a measurement failed to start");
}

OwnProcess::~OwnProcess() {
  constexpr int kEnd = -1;
  // A process forked later holds a copy of this channel, so closing it may not end the stream for
  // the child; the negative kind ends Serve's loop regardless, which lets waitpid return.
  WriteAll(_channel, &kEnd, sizeof kEnd);
  close(_channel);
  if (_pid > 0) waitpid(_pid, nullptr, 0);
}

Figures OwnProcess::Sample(int kind) {
  size_t count = 0;
  if (!WriteAll(_channel, &kind, sizeof kind) || !ReadAll(_channel, &count, sizeof count))
    throw std::runtime_error("a measurement failed");

  Figures figures(count);
  if (!ReadAll(_channel, figures.data(), count * sizeof(double))) throw std::runtime_error("a measurement failed");
  return figures;
}

std::array<std::vector<Figures>, 2> TakeTurns(OwnProcess& first, OwnProcess& second, int kind, int count) {
  std::array<std::vector<Figures>, 2> samples;
  const std::array<OwnProcess*, 2> processes{&first, &second};
  for (int turn = 0; turn < count; ++turn) {
    // The order runs 0 1, 1 0, 0 1, and Sample blocks until its answer is in, so the two samples
    // do not overlap.
    for (const size_t which : turn % 2 == 0 ? std::array<size_t, 2>{0, 1} : std::array<size_t, 2>{1, 0})
      samples[which].push_back(processes[which]->Sample(kind));
  }
  return samples;
}

double MedianOf(const std::vector<Figures>& samples, size_t part) {
  Figures parts;
  for (const Figures& sample : samples) parts.push_back(sample.at(part));
  return Median(std::move(parts));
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
  return Median(std::move(samples));
}

double Median(Figures samples) {
  std::ranges::sort(samples);
  // Of 201 samples this takes index 100, the middle; of 4 it takes index 2, the upper of the
  // middle two. There must be at least one.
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
    // A line such as "VmRSS:   204800 kB" gives 200: the colon is skipped, and stod passes over
    // the blanks and stops at the unit.
    if (line.starts_with(kind)) return std::stod(line.substr(kind.size() + 1)) / 1024;
  }
  return 0;
}

void Report(std::string_view name, double value) {
  fmt::print("{}: {:.3g}\n", name, value);
}

}  // namespace bench
