/*
 * Gathers distinct resources while waiting, has loaders fetch them, then polls their states until
 * all are loaded. TaskReady closes the list to additions and opens the polling, which DoUpdate
 * carries on one pass per call. The caller watches IsDone and then calls CompletedNotify itself.
 */
#include "game/resources/loading/LoadingTask.h"

#include <algorithm>

#include "game/resources/loaders/SimpleLoaderManager.h"

namespace Tessel {

bool LoadingTask::AddResource(const Ref<BaseResource>& resource, bool isMainResource) {
  if (!resource || _loadingState != LoadingState::Waiting) return false;

  if (isMainResource) _mainResource = resource;
  const auto isSame = [&](const Entry& entry) { return entry.resource == resource; };
  // A resource added twice keeps one entry, so ResourceCount stays a count of distinct resources
  // that the cursor can reach.
  if (std::ranges::none_of(_resoruceList, isSame)) _resoruceList.push_back({resource});
  return true;
}

float LoadingTask::progress() const {
  return _resoruceList.empty() ? 0 : static_cast<float>(_loadingCursor) / static_cast<float>(ResourceCount());
}

void LoadingTask::RequestResources(SimpleLoaderManager& loaders) {
  for (Entry& entry : _resoruceList) {
    if (entry.requestedAtRelease == entry.resource->ReleaseCount()) continue;

    entry.requestedAtRelease = entry.resource->ReleaseCount();
    loaders.AddTask({entry.resource, Priority});
  }
}

void LoadingTask::TaskReady() {
  _loadingCursor = 0;
  _loadingState = LoadingState::Loading;
}

void LoadingTask::DoUpdate() {
  if (_loadingState != LoadingState::Loading) return;

  // Counted afresh each pass, since a resource may have left the loaded state meanwhile.
  _loadingCursor = 0;
  for (const Entry& entry : _resoruceList) {
    BaseResource& resource = *entry.resource;
    // The main flag sits on the resource, so this also catches a dependency that is the main
    // resource of another task.
    if (resource.IsMainRes() && !resource.IsExted() && resource.State() == ResState::STATE_LOADED) {
      resource.SetState(ResState::STATE_NEEDLOADEDExt);
    }
    if (resource.State() == ResState::STATE_LOADED) {
      ++_loadingCursor;
    } else if (resource.IsAtlas() || entry.resource != _mainResource) {
      resource.LoadExtract();
    }
  }

  // The main resource's objects refer to those of its dependencies, so it comes last.
  if (_mainResource && _loadingCursor + 1 == ResourceCount()) _mainResource->LoadExtract();
  // A main resource extracted just above is not in the count yet: with two loaded dependencies the
  // cursor is 2 of 3 here, and the task stays in Loading for another pass.
  if (_loadingCursor >= ResourceCount()) _loadingState = LoadingState::Done;
}

void LoadingTask::CompletedNotify() {
  _taskCompletedNotify(*this);
  if (_mainResource) _mainCompletedNotify(*_mainResource);
}

}  // namespace Tessel
