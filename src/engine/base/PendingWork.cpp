/*
 * Counts the live `PendingWork` objects in one atomic that all threads share.
 */
#include "engine/base/PendingWork.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int> holders = 0;

}  // namespace

PendingWork::PendingWork() {
  ++holders;
}
PendingWork::~PendingWork() {
  --holders;
}
bool PendingWork::Any() {
  return holders > 0;
}

}  // namespace engine
