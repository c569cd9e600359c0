/*
 * Keeps one shared entry per resource key and turns load requests into tasks. ApplyResource joins
 * an entry with its dependencies in a task, which the task manager polls while the loader manager
 * does the fetching; DoFrameUpdate drives both. Loaded atlases are kept apart by tag, and requests
 * for them wait in a coroutine until the tag is registered.
 */
#include "game/resources/loading/ResourceExplorer.h"

#include "engine/assets/AtlasBinding.h"
#include "engine/device/Application.h"
#include "game/framework/log/Debug.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/resources/loaders/SimpleLoaderManager.h"
#include "game/resources/loading/LoadingTaskManager.h"

namespace Tessel {
namespace {

constexpr size_t INIT_CAPCITY = 1024;
constexpr int kMaxFrameRate = 60;
constexpr int kNormalFrameRate = 30;
constexpr int kMaxCompletionsPerFrame = 32;

}  // namespace

ResourceExplorer::ResourceExplorer()
    : _loaderManager(std::make_unique<SimpleLoaderManager>()),
      _taskManager(std::make_unique<LoadingTaskManager>(*_loaderManager)) {
  _resourceList.reserve(INIT_CAPCITY);
  _resourceMap.reserve(INIT_CAPCITY);
}

// Defined here because the header only declares the two manager types, and unique_ptr needs the
// complete types to delete them.
ResourceExplorer::~ResourceExplorer() = default;

void ResourceExplorer::OnCreate() {
  // The provider stays installed after this call, so it holds a handle and tests it on each
  // request.
  AtlasBinding::SetProvider([self = Handle(this)](const std::string& tag, AtlasCallback callback) {
    if (self) self->OnAtlasRequested(tag, std::move(callback));
  });
}

// The download thread writes to the entries, so it must end before they do.
void ResourceExplorer::OnDestroy() {
  EntiretyDownloadManager::GetIns().Stop();
}

void ResourceExplorer::DoFrameUpdate(int64_t /*time*/, int /*delta*/) {
  // Tasks go first, so that what they request is already queued when the loaders run in the same
  // frame.
  _taskManager->DoFrameUpdate();
  _loaderManager->DoFrameUpdate();
}

Ref<BaseResource> ResourceExplorer::RegisterResourceIdx(const std::string& bundleurl, const std::string& md5,
                                                        int fileSize, int version, DataType type, bool checkMd5,
                                                        const std::vector<std::string>& dependence,
                                                        bool useSplitPlatform) {
  if (bundleurl.empty()) {
    Debug::Log("invalid resoruce " + bundleurl);
    return nullptr;
  }
  // Registering a known key updates the existing entry in place, so those who already hold it see
  // the new data.
  Ref<BaseResource> resource = GetBaseResource(bundleurl);
  resource->ReSetResource(version, md5, fileSize, type, checkMd5, dependence, useSplitPlatform);
  return resource;
}

Ref<BaseResource> ResourceExplorer::GetBaseResource(const std::string& resPath) {
  // The lookup inserts an empty reference for an unknown key, and the assignment below fills that
  // same slot. List and map thus share one object per key.
  Ref<BaseResource>& resource = _resourceMap[resPath];
  if (!resource) {
    resource = MakeRef<BaseResource>(*this, resPath);
    _resourceList.push_back(resource);
  }
  return resource;
}

std::vector<std::string> ResourceExplorer::GetAllDependencies(const std::string& reskey) const {
  // Looked up without creating an entry, so asking about an unknown key leaves the registry as it
  // was.
  const Ref<BaseResource> resource = GetResource(reskey);
  return resource ? resource->Dependences() : std::vector<std::string>();
}

Ref<LoadingTask> ResourceExplorer::ApplyResource(const std::string& resKey, ResourceLoadedNotify loadedFunc) {
  if (resKey.empty()) return nullptr;

  const Ref<BaseResource> main = GetBaseResource(resKey);
  main->SetIsMainRes(true);

  Ref<LoadingTask> task = _taskManager->ApplyTask();
  // Only the keys that the main entry lists are added; the lists of the dependencies are not
  // followed. Each pair is linked both ways.
  for (const std::string& key : main->Dependences()) {
    const Ref<BaseResource> dependency = GetBaseResource(key);
    task->AddResource(dependency, /*isMainResource=*/false);
    dependency->AddMain(*main);
    main->AddDeps(*dependency);
  }
  task->AddResource(main, /*isMainResource=*/true);
  // Attached before the task is queued. The queue starts it in a later frame update, so the caller
  // can still add its own notifications to the returned task.
  task->AppendMainResourceNotify(std::move(loadedFunc));
  _taskManager->AddTask(task);
  return task;
}

void ResourceExplorer::SetMaxPerformance() {
  Application::SetTargetFrameRate(kMaxFrameRate);
  SetMaxLoaderCount(SimpleLoaderManager::MAX_LOADING_COUNT);
  // Allows up to 32 completions a frame, or 1920 a second at 60 frames; normal play allows 1 a
  // frame, or 30 a second. The task manager remembers the 32 for a later call with 0.
  SetMaxFrameCompleteCount(kMaxCompletionsPerFrame);
}

void ResourceExplorer::SetNormalPerformance() {
  Application::SetTargetFrameRate(kNormalFrameRate);
  RecoverNormalLoaderCount();
  RecoverFrameCompleteCount();
}

void ResourceExplorer::SetMaxLoaderCount(int customCount) {
  _loaderManager->SetMaxLoaderCount(customCount);
}

void ResourceExplorer::SetMaxFrameCompleteCount(int customCount) {
  _taskManager->SetMaxFrameCompleteCount(customCount);
}

void ResourceExplorer::RecoverNormalLoaderCount() {
  _loaderManager->RecoverNormalLoaderCount();
}

void ResourceExplorer::RecoverFrameCompleteCount() {
  _taskManager->RecoverFrameCompleteCount();
}

void ResourceExplorer::OnAtlasRequested(const std::string& tag, AtlasCallback callback) {
  StartRoutine(DeliverAtlas(tag, std::move(callback)));
}

// The tag is taken by value because the coroutine can outlive the caller's string. It looks once a
// frame, and a tag already in the map is delivered without waiting.
Task<> ResourceExplorer::DeliverAtlas(std::string tag, AtlasCallback callback) {
  while (!_resAtlasMap.contains(tag)) co_await NextFrame();
  callback(_resAtlasMap.at(tag));
}

void ResourceExplorer::ClearAllResource() {
  // Disposes of entries even if others still hold them. After the clear, the same key gets a new
  // entry, distinct from any still held. The atlas map is left alone.
  for (const Ref<BaseResource>& resource : _resourceList) resource->Dispose();
  _resourceList.clear();
  _resourceMap.clear();
}

}  // namespace Tessel
