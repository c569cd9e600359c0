/*
 * Counts the requests for each service, picks at most one injected fault for a request, and acts
 * it out around the call that serves it. Admit decides under the mutex and hands Serve a copy of
 * the fault, so the request is served with the mutex free and Add or Clear can run meanwhile.
 */
#include "backend/FaultPlan.h"

#include <algorithm>
#include <cerrno>

#include "backend/WriteSeam.h"

namespace backend {

void FaultPlan::Add(const Fault& fault) {
  const std::lock_guard lock(_mutex);
  _faults.push_back(fault);
}

void FaultPlan::Clear() {
  const std::lock_guard lock(_mutex);
  _faults.clear();
  ++_clearCount;
  _cleared.notify_all();
}

int FaultPlan::RequestCount(const std::string& service) {
  const std::lock_guard lock(_mutex);
  return _requestCounts[service];
}

int FaultPlan::WriteRefusal() const {
  const std::lock_guard lock(_mutex);
  for (const Fault& fault : _faults) {
    // A fault that has struck its last time stays in the list with `times` at 0.
    if (fault.times < 1) continue;
    if (fault.kind == FaultKind::FullDisk) return ENOSPC;
    if (fault.kind == FaultKind::FailingWrites) return fault.error;
  }
  return 0;
}

Reply FaultPlan::Serve(const Request& request, const std::function<Reply()>& serve) {
  const Arrival arrival = Admit(std::string(request.Service()));
  if (!arrival.fault) return serve();

  const Fault& fault = *arrival.fault;
  if (fault.kind == FaultKind::DropRequest) return {.breaksConnection = true};
  if (fault.kind == FaultKind::Refuse) return Reply::Refused(fault.message, fault.code);
  if (fault.kind == FaultKind::FullDisk || fault.kind == FaultKind::FailingWrites) {
    // Lives until serve() has returned, so that it spans the writes made in there.
    const WriteSeam::FailingWrites failing(fault.kind == FaultKind::FullDisk ? ENOSPC : fault.error);
    return serve();
  }

  Reply reply = serve();
  if (fault.kind == FaultKind::DropReply) reply.breaksConnection = true;
  if (fault.kind == FaultKind::DelayReply) Delay(arrival);
  if (fault.kind == FaultKind::CorruptReply) {
    // Flips the lowest bit of each byte, so '{' becomes 'z' while the length stays the same.
    for (char& byte : reply.body) byte ^= 1;
  }
  return reply;
}

FaultPlan::Arrival FaultPlan::Admit(const std::string& service) {
  const std::lock_guard lock(_mutex);
  const int number = ++_requestCounts[service];
  const double draw = _random.NextDouble();

  double chances = 0;
  const auto due = std::ranges::find_if(_faults, [&](const Fault& fault) {
    if (fault.times < 1 || (!fault.service.empty() && fault.service != service)) return false;
    // Each chance takes the next stretch of the one draw: with two faults of 0.05, a draw of 0.07
    // passes the first and strikes the second, as 0.07 < 0.10.
    if (fault.chance > 0) return draw < (chances += fault.chance);
    // Counts from the service's first request, not from when the fault was added; `every` must not
    // be 0.
    return number % fault.every == 0;
  });
  if (due == _faults.end()) return {};

  --due->times;
  return {.fault = *due, .clearCount = _clearCount};
}

void FaultPlan::Delay(const Arrival& arrival) {
  // The count was taken in Admit, so a Clear that came before this wait began still ends it at
  // once.
  std::unique_lock lock(_mutex);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only an arrival with a delay fault is delayed.
  _cleared.wait_for(lock, arrival.fault->delay, [&] { return _clearCount != arrival.clearCount; });
}

}  // namespace backend
