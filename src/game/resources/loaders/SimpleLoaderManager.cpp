/*
 * Moves queued requests into a limited set of running loaders. Each frame first updates the
 * running ones and reclaims those that are done, then fills the free places, so a place freed in a
 * frame can be used again in it.
 */
#include "game/resources/loaders/SimpleLoaderManager.h"

#include <algorithm>

#include "game/resources/loaders/LoaderFactory.h"

namespace Tessel {

void SimpleLoaderManager::AddTask(ResourceLoadingInfo loadingInfo) {
  _activeTaskList.push_back(std::move(loadingInfo));
  _orderDirty = true;
}

void SimpleLoaderManager::SetMaxLoaderCount(int customCount) {
  // Zero keeps the last custom limit; 60 is stored but takes effect as 40.
  if (customCount != 0) _maxCount = customCount;
  SetMaxLoadingCount(_maxCount);
}

void SimpleLoaderManager::DoFrameUpdate() {
  UpdateLoaded();
  SpringLoading();
}

void SimpleLoaderManager::UpdateLoaded() {
  std::erase_if(_activeLoaderList, [](const Ref<BaseLoader>& loader) {
    loader->Update();
    if (!loader->IsDone()) return false;

    LoaderFactory::ReclaimLoader(loader);
    return true;
  });
}

void SimpleLoaderManager::SpringLoading() {
  if (std::exchange(_orderDirty, false)) std::ranges::stable_sort(_activeTaskList, {}, &ResourceLoadingInfo::Priority);

  while (!_activeTaskList.empty() && Count(_activeLoaderList) < _maxLoadingCount) {
    const Ref<BaseResource> resource = _activeTaskList.front().Resource;
    _activeTaskList.pop_front();
    // A second request for a resource already loading or loaded is dropped here.
    if (resource->State() != ResState::STATE_FREE) continue;

    const Ref<BaseLoader> loader = LoaderFactory::CreateLoader(resource);
    // The state is set before BeginLoad, because a load can finish inside that call, as with a
    // missing cached file, and setting it later would overwrite the outcome.
    resource->SetState(loader ? ResState::STATE_LOADING : ResState::STATE_LOADED);
    if (!loader) continue;

    _activeLoaderList.push_back(loader);
    loader->BeginLoad();
    loader->Update();
  }
}

}  // namespace Tessel
