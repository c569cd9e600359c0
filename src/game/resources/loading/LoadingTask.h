#pragma once

#include <any>

#include "game/resources/loading/BaseResource.h"

namespace Tessel {

class LoadingTask;
class SimpleLoaderManager;

using TaskCompletedNotify = Callback<void(LoadingTask&)>;

// One request: a main resource, its dependencies, and whom to tell when all of them are in.
class LoadingTask : public Object {
 public:
  enum class LoadingState { Waiting, Loading, Done };

  // False for no resource, and once the task has started.
  bool AddResource(const Ref<BaseResource>& resource, bool isMainResource);
  void AppendMainResourceNotify(ResourceLoadedNotify notify) { _mainCompletedNotify.Add(std::move(notify)); }
  void AppendCompletedNotify(TaskCompletedNotify notify) { _taskCompletedNotify.Add(std::move(notify)); }

  Ref<BaseResource> GetMainResource() const { return _mainResource; }
  int ResourceCount() const { return Count(_resoruceList); }
  Ref<BaseResource> GetResourceAt(int idx) const { return ElementOr(_resoruceList, idx).resource; }
  int LoadingCursor() const { return _loadingCursor; }
  float progress() const;
  bool IsDone() const { return _loadingState == LoadingState::Done || _resoruceList.empty(); }
  // A failed resource counts as loaded.
  bool LoadSuccess() const { return true; }

  // Null unless the caller's parameter at that index is a T.
  template <class T>
  const T* GetParameter(int index) const {
    return IsIndexOf(Params, index) ? std::any_cast<T>(&Params[index]) : nullptr;
  }

  // For the task queue. A resource is asked for once, and again if another holder releases it meanwhile.
  void RequestResources(SimpleLoaderManager& loaders);
  void TaskReady();
  void DoUpdate();
  void CompletedNotify();

  int Priority = 0;  // Lower values start first.
  std::vector<std::any> Params;

 private:
  struct Entry {
    Ref<BaseResource> resource;
    int requestedAtRelease = -1;
  };

  Ref<BaseResource> _mainResource;
  std::vector<Entry> _resoruceList;
  LoadingState _loadingState = LoadingState::Waiting;
  Signal<LoadingTask&> _taskCompletedNotify;
  Signal<BaseResource&> _mainCompletedNotify;
  int _loadingCursor = 0;
};

}  // namespace Tessel
