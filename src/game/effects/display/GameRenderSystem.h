#pragma once

#include <vector>

#include "game/effects/display/Viewports.h"
#include "game/framework/core/ISubSystem.h"

namespace Tessel {

// Owns viewports and ticks the active ones. What is added or removed during the frame update waits for its end.
class GameRenderSystem : public ISubSystem {
 public:
  void InitData() override {}
  void DisposeData() override;
  void DoFrameUpdate(int64_t time, int delta) override;
  void DoLateFrame(int64_t time, int delta);

  // Of several with one id, these take the first.
  Ref<IGameViewport> FindViewport(int viewportId) const;
  void RemoveViewport(int viewportId);
  void AddViewport(Ref<IGameViewport> viewport) {
    (_isUpdating ? _adding : _viewportList).push_back(std::move(viewport));
  }

 private:
  // -1 when there is none.
  int IndexOfViewport(int viewportId) const;

  std::vector<Ref<IGameViewport>> _viewportList;
  std::vector<Ref<IGameViewport>> _adding;
  std::vector<int> _deling;
  bool _isUpdating = false;
};

}  // namespace Tessel
