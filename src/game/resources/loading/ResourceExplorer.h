#pragma once

#include <functional>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "game/framework/core/ISubSystem.h"
#include "game/resources/loading/BaseResource.h"

namespace Tessel {

class LoadingTask;
class LoadingTaskManager;
class SimpleLoaderManager;

// The registry of every loadable file by its key, and the one entry for loading them:
//
//   TesselGame::GetResourceExplorer().ApplyResource(key, {this, &StoryMoudle::OnScriptLoaded});
//
// Templates, sprites and clips are better asked of `GameObjectManager`, which also releases them.
class ResourceExplorer : public Component, public ISubSystem {
 public:
  using AtlasCallback = std::function<void(Ref<SpriteAtlas>)>;

  ResourceExplorer();
  ~ResourceExplorer() override;

  void InitData() override {}
  void DisposeData() override {}
  void DoFrameUpdate(int64_t time, int delta) override;

  // Creates or updates the entry. Empty for an empty key.
  Ref<BaseResource> RegisterResourceIdx(const std::string& bundleurl, const std::string& md5, int fileSize, int version,
                                        DataType type, bool checkMd5, const std::vector<std::string>& dependence,
                                        bool useSplitPlatform);
  // The first makes an unregistered entry for an unknown key; the second gives nothing.
  Ref<BaseResource> GetBaseResource(const std::string& resPath);
  Ref<BaseResource> GetResource(const std::string& resKey) const { return ValueOr(_resourceMap, resKey); }
  bool HasRegResource(const std::string& resPath) const { return _resourceMap.contains(resPath); }
  std::vector<std::string> GetAllDependencies(const std::string& reskey) const;
  int ResourceCount() const { return Count(_resourceList); }
  Ref<BaseResource> GetResourceAt(int index) const { return ElementOr(_resourceList, index); }

  // Loads the resource with its dependencies and calls back in a later frame. A failed load calls back too, with an
  // entry that has no content. Nothing happens for an empty key.
  Ref<LoadingTask> ApplyResource(const std::string& resKey, ResourceLoadedNotify loadedFunc);

  // Loading as fast as possible behind a loading screen, or gently during play.
  void SetMaxPerformance();
  void SetNormalPerformance();
  // 0 takes the count that was given last.
  void SetMaxLoaderCount(int customCount);
  void SetMaxFrameCompleteCount(int customCount);
  void RecoverNormalLoaderCount();
  void RecoverFrameCompleteCount();

  void RegAtlasToMap(const std::string& tag, Ref<SpriteAtlas> atlas) { _resAtlasMap[tag] = std::move(atlas); }
  void UnRegAtlasToMap(const std::string& tag) { _resAtlasMap.erase(tag); }
  // Calls back as soon as an atlas with that tag is loaded, which may be at once.
  void OnAtlasRequested(const std::string& tag, AtlasCallback callback);

  void ClearAllResource();
  void Dispose() { ClearAllResource(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Task<> DeliverAtlas(std::string tag, AtlasCallback callback);

  std::unique_ptr<SimpleLoaderManager> _loaderManager;
  std::unique_ptr<LoadingTaskManager> _taskManager;
  std::vector<Ref<BaseResource>> _resourceList;
  std::unordered_map<std::string, Ref<BaseResource>> _resourceMap;
  std::unordered_map<std::string, Ref<SpriteAtlas>> _resAtlasMap;
};

}  // namespace Tessel
