#pragma once

#include <deque>

#include "game/resources/loaders/BaseLoader.h"

namespace Tessel {

struct LoadPriority {
  static constexpr int Default = 0;
  static constexpr int Prior = 10;
  static constexpr int MostPrior = 20;
  static constexpr int PostLoad = -10;
};

struct ResourceLoadingInfo {
  Ref<BaseResource> Resource;
  int Priority = LoadPriority::Default;
};

// Runs a limited number of loaders at a time, one for each resource however often it was asked for.
class SimpleLoaderManager {
 public:
  static constexpr int MAX_LOADING_COUNT = 40;

  void AddTask(ResourceLoadingInfo loadingInfo);
  void DoFrameUpdate();

  // A limit below the number of running loaders only keeps new ones from starting.
  int MaxLoadingCount() const { return _maxLoadingCount; }
  void SetMaxLoadingCount(int count) { _maxLoadingCount = std::min(count, MAX_LOADING_COUNT); }
  void SetMaxLoaderCount(int customCount);
  void RecoverNormalLoaderCount() { SetMaxLoadingCount(kNormalCount); }
  void SetLoaderCount2Single() { SetMaxLoadingCount(1); }

  int notLoadedCount() const { return Count(_activeTaskList) + Count(_activeLoaderList); }

 private:
  static constexpr int kNormalCount = 10;

  void UpdateLoaded();
  void SpringLoading();

  std::vector<Ref<BaseLoader>> _activeLoaderList;
  std::deque<ResourceLoadingInfo> _activeTaskList;
  int _maxCount = 20;
  int _maxLoadingCount = kNormalCount;
  bool _orderDirty = false;
};

}  // namespace Tessel
