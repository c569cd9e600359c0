/*
 * Runs the viewports through the frame update and the late frame, and disposes of them when they
 * are removed or the system shuts down. During the frame update, additions and removals go into
 * queues, so the list being walked keeps its order and length; both queues are applied once the
 * walk is over.
 */
#include "game/effects/display/GameRenderSystem.h"

namespace Tessel {

void GameRenderSystem::DisposeData() {
  // The list is emptied before the first Dispose, so a viewport that calls back into the system no
  // longer finds itself there.
  for (const auto& viewport : std::exchange(_viewportList, {})) viewport->Dispose();
  for (const auto& viewport : std::exchange(_adding, {})) viewport->Dispose();
  _deling.clear();
}

void GameRenderSystem::DoFrameUpdate(int64_t time, int delta) {
  _isUpdating = true;
  for (int i = 0; i < Count(_viewportList); ++i) {
    const Ref<IGameViewport> viewport = _viewportList[i];
    if (viewport->Active()) viewport->OnFrame(time, delta);
  }
  // Must be cleared before the queues are applied, or AddViewport and RemoveViewport would only
  // queue everything again.
  _isUpdating = false;

  // Additions go first, so that a viewport added and removed within one update is found and
  // disposed of. With the order reversed, its removal would find nothing and it would stay.
  for (const auto& viewport : std::exchange(_adding, {})) AddViewport(viewport);
  for (const int id : std::exchange(_deling, {})) RemoveViewport(id);
}

void GameRenderSystem::DoLateFrame(int64_t time, int delta) {
  // Changes are not queued here. The count is taken once, so viewports added meanwhile wait for
  // the next frame, and ElementOr covers a list that has become shorter.
  for (int i = 0, count = Count(_viewportList); i < count; ++i) {
    const Ref<IGameViewport> viewport = ElementOr(_viewportList, i);
    if (viewport && viewport->Active()) viewport->OnLateFrame(time, delta);
  }
}

int GameRenderSystem::IndexOfViewport(int viewportId) const {
  for (int i = 0; i < Count(_viewportList); ++i) {
    if (_viewportList[i]->ViewportId() == viewportId) return i;
  }
  return -1;
}

Ref<IGameViewport> GameRenderSystem::FindViewport(int viewportId) const {
  return ElementOr(_viewportList, IndexOfViewport(viewportId));
}

void GameRenderSystem::RemoveViewport(int viewportId) {
  if (_isUpdating) return _deling.push_back(viewportId);

  const Ref<IGameViewport> viewport = FindViewport(viewportId);
  if (!viewport) return;

  viewport->Dispose();
  RemoveFirst(_viewportList, viewport);
}

}  // namespace Tessel
