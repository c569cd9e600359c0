// Misbehaviour that a test can ask of the backend. None of it can be switched on over HTTP.
#pragma once

#include <chrono>
#include <limits>
#include <string>

namespace backend {

enum class FaultKind {
  DropRequest,    // The connection breaks and the request has no effect.
  DropReply,      // The request takes effect, then the connection breaks.
  DelayReply,     // The request takes effect and is answered late.
  Refuse,         // The request has no effect and gets a refusal.
  CorruptReply,   // The request takes effect and the reply's bytes are garbled.
  FullDisk,       // Every write that the request makes to the save fails as on a disk that is full.
  FailingWrites,  // Every write that the request makes to the save fails with `error`, as a failing disk fails it.
};

struct Fault {
  static constexpr int kUntilCleared = std::numeric_limits<int>::max();

  std::string service;  // "PostTransaction", "LoginGame", "cdn" ...; empty for every service.
  FaultKind kind = FaultKind::DropRequest;
  int times = 1;
  int every = 1;  // It strikes one in so many requests for a service.
  // When above 0, it strikes each request with this chance instead, so that faults also come in runs. The chances of
  // the faults that apply add up: four of 0.05 spoil a fifth of the requests.
  double chance = 0;
  std::chrono::milliseconds delay{0};
  int code = -1;  // Of a refusal.
  std::string message = "refused";
  int error = 0;  // The errno of failing writes.
};

}  // namespace backend
