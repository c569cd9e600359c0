// Prints how the game's cost compares with its floor, and how it grows. Each ratio is measured within one run.
#include "bench/Measure.h"

// NOLINTNEXTLINE(bugprone-exception-escape): a measurement that fails ends the run with its message.
int main() {
  bench::MeasureHomeFrame();
  bench::MeasureMapGrowth();
  bench::MeasureMemory();
  bench::MeasureSaveGrowth();
}
