#pragma once

#include "game/Prelude.h"
#include "game/framework/core/SimpleTask.h"

namespace Tessel {

enum class CountType { Delay, Stamp };

// A map item's timer. It calls back once, unless it is disposed first.
class MapTask : public SimpleTask {
 public:
  int TaskType() const override { return 0; }
  void Dispose() override { _isDone = true; }
  void DoFrameUpdate(int64_t time, int delta) override;

  CountType GetCountType() const { return _countType; }
  void SetCountType(CountType countType) { _countType = countType; }
  // Milliseconds, for `Delay`.
  int LeftTime() const { return _leftTime; }
  void SetLeftTime(int leftTime) { _leftTime = leftTime; }
  // Seconds of server time, for `Stamp`.
  int64_t NextStamp() const { return _nextStamp; }
  void SetNextStamp(int64_t stamp) { _nextStamp = stamp; }
  const Action& GetCallback() const { return _callback; }
  void SetCallback(Action callback) { _callback = std::move(callback); }

 private:
  CountType _countType = CountType::Stamp;
  int _leftTime = 0;
  int64_t _nextStamp = 0;
  Action _callback;
};

}  // namespace Tessel
