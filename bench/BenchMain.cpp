// Prints how the game's cost compares with its floor, and how it grows. Each ratio is measured within one run.
#include "bench/Measure.h"

int main() {
  bench::MeasureHomeFrame();
  bench::MeasureMapGrowth();
  bench::MeasureMemory();
  bench::MeasureSaveGrowth();
}
