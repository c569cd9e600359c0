#pragma once

#include <algorithm>

#include "game/Prelude.h"

namespace Tessel {

// One step of the loading bar: its share of the whole bar, and how far it has come.
class LoadingInfo : public Object {
 public:
  enum class LoadingState { Config, NeedRes, DownLoadRes, Map };

  // The four steps of a start, in their order, none begun.
  static std::vector<Ref<LoadingInfo>> CreateSteps() {
    return {MakeRef<LoadingInfo>(LoadingState::Config, 0.05f), MakeRef<LoadingInfo>(LoadingState::NeedRes, 0.05f),
            MakeRef<LoadingInfo>(LoadingState::DownLoadRes, 0.35f), MakeRef<LoadingInfo>(LoadingState::Map, 0.55f)};
  }

  LoadingInfo(LoadingState state, float maxRate) : _state(state), _maxRate(maxRate) {}

  LoadingState State() const { return _state; }
  float MaxRate() const { return _maxRate; }
  void ResetMaxRate(float maxRate) { _maxRate = maxRate; }

  // Takes the step's own progress, up to 1, and gives what that adds to the bar.
  void SetProgress(float value) { _progress = std::min(value, 1.0f); }
  float Progress() const { return _progress * _maxRate; }

 private:
  LoadingState _state;
  float _progress = 0;
  float _maxRate;
};

using LoadingState = LoadingInfo::LoadingState;

}  // namespace Tessel
