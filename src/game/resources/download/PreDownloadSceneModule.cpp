/*
 * Works out which resources each map needs and fetches the remote ones in the background during
 * play. AfterEnterMap and CheckActMap queue scene ids, and DoFrameUpdate starts on the queue after
 * a rest. For the map at the head, the object list is loaded, OnDataBack turns it into resources,
 * the shared EntiretyDownloadManager fetches them, and ClearCurrOne drops the map and takes the
 * next. BeforeEnterMap and CheckNet can stop this midway; _currMapId and _currResList survive, so
 * the next start goes on with the same map.
 */
#include "game/resources/download/PreDownloadSceneModule.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/orders/market/MarketEx.h"
#include "game/production/crops/CropEx.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/resources/icons/IconEx.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/ui/UICollection.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ModuleRegistration<PreDownloadSceneModule> kRegistration(GameModule::PreDownloadScene);

// Milliseconds: the rest after entering a map, between two looks for event maps, and between the thread's passes.
constexpr int BeginDownTime = 1000;
constexpr int CheckActMapTime = 6000;
constexpr int kBackgroundSleepTime = 300;

// Gathers registered resources, each once, in the order in which they are met.
class ResourceCollector {
 public:
  // Null means either that the key was met before or that no resource is registered under it.
  // HandlerMapObjs passes over the dependencies in both cases.
  Ref<BaseResource> AddKey(const std::string& key) {
    if (!_seen.insert(key).second) return nullptr;

    Ref<BaseResource> resource = TesselGame::GetResourceExplorer().GetResource(key);
    if (resource) _resources.push_back(resource);
    return resource;
  }

  void HandlerMapObjs(const std::vector<int>& ids) {
    for (const int id : ids) {
      const Ref<MapObjectProperty> object = MapObjectEx::GetMapObjById(id);
      const Ref<BaseResource> resource = object ? AddKey(object->res_path + ".prefab") : nullptr;
      if (!resource) continue;
      for (const std::string& dependency : resource->Dependences()) AddKey(dependency);
    }
  }

  PreDownloadSceneModule::Resources Take() { return std::move(_resources); }

 private:
  std::unordered_set<std::string> _seen;
  PreDownloadSceneModule::Resources _resources;
};

std::vector<int> ObjectIdsOf(const std::string& mapBin) {
  std::vector<int> ids;
  // Both kinds of line ending work: "12\r\n15" splits into 12, an empty piece and 15, and a piece
  // that is no number is skipped.
  for (const std::string& line : Split(Replace(mapBin, "\r", "\n"), '\n')) {
    if (const std::optional<int> id = TryParseInt(line)) ids.push_back(*id);
  }
  return ids;
}

BiParams MapParams(int mapId, int64_t size) {
  BiParams params;
  params["map_id"] = mapId;
  params["download_map_size"] = size;
  return params;
}

}  // namespace

PreDownloadSceneModule& PreDownloadSceneModule::Get() {
  return *FindModule<PreDownloadSceneModule>(GameModule::PreDownloadScene);
}

PreDownloadSceneModule::PreDownloadSceneModule() {
  _moduleId = GameModule::PreDownloadScene;
  _needFrameUpdate = true;
  _active = true;
}

void PreDownloadSceneModule::Dispose() {
  EntiretyDownloadManager::GetIns().Stop();
}

void PreDownloadSceneModule::RegBinToMapObjsArr(const std::string& mapBinKey, const std::string& mapBin, int mapId) {
  // The entry is made even for an empty object list. OnDataBack dereferences the lookup straight
  // after this call and relies on finding one.
  if (!_allMapsBinDic.try_emplace(mapBinKey).second || mapBin.empty()) return;

  ResourceCollector collector;
  collector.HandlerMapObjs(ObjectIdsOf(mapBin));

  // The player can put these down on a main map, whatever its file holds.
  const Ref<Scene> scene = StaticDataFactory::findScene(mapId);
  if (scene && static_cast<SceneType>(scene->getMapType()) == SceneType::MainScene) {
    collector.HandlerMapObjs(MarketEx::GetAllMarketsMapObjs());
    collector.HandlerMapObjs(CropEx::GetAllCropMapObjs());
    collector.HandlerMapObjs(BombEx::GetAllBombsMapObjs());
  }
  for (const std::string& key : IconEx::GetIconsBySceneId(mapId)) collector.AddKey(key);
  _allMapsBinDic[mapBinKey] = collector.Take();
}

const PreDownloadSceneModule::Resources* PreDownloadSceneModule::BinToMapObjsArr(const std::string& mapBinKey) const {
  // The pointer leads to the element inside the map. Later insertions do not move it, as an
  // unordered_map keeps its elements in place when it grows.
  const auto found = _allMapsBinDic.find(mapBinKey);
  return found != _allMapsBinDic.end() ? &found->second : nullptr;
}

void PreDownloadSceneModule::BeforeEnterMap() {
  _needPre = false;
  // With this cleared, an object list that arrives during the map change is only noted by
  // OnDataBack and starts no download.
  _isPreing = false;
  EntiretyDownloadManager::GetIns().Stop();
}

void PreDownloadSceneModule::AfterEnterMap() {
  // Event maps are queued before the scene's own preload list, so they are fetched ahead of the
  // maps added below.
  CheckActMap();
  _needPre = true;
  _enterMapTime = VirtualTime::CurTime;
  for (const int sceneId : GameManager::GetSceneModule().CurSceneInfo()->SceneData()->getPerLoads()) {
    if (StaticDataFactory::findScene(sceneId)) Enqueue(sceneId);
  }
  // An earlier run may have emptied the queue and set this; unless it is cleared, DoFrameUpdate
  // would not start on the maps just queued.
  _preAllSceneOver = false;
}

void PreDownloadSceneModule::DoFrameUpdate(int64_t currentTime, int /*delta*/) {
  if (ModuleConst::Isloading) return;

  CheckNet();
  // The rest is counted from _enterMapTime: after entering at 5000, the first frame later than
  // 6000 starts the queue.
  if (!_preAllSceneOver && _needPre && !_isPreing && currentTime - _enterMapTime > BeginDownTime) PerLoadMapReStart();
  if (currentTime - _lastCheckMapTime > CheckActMapTime) CheckActMap();
}

void PreDownloadSceneModule::CheckNet() {
  if (!_isPreing || Application::GetReachability() != Reachability::NotReachable) return;

  // What has arrived by now is dropped, so that the restart sums and requests only what is still
  // remote.
  std::erase_if(_currResList, [](const Ref<BaseResource>& resource) { return !resource->IsRemote(); });
  _isPreing = false;
  EntiretyDownloadManager::GetIns().Stop();
  // Moving the entry time forward makes DoFrameUpdate wait another second before it tries again,
  // instead of restarting in the same frame.
  _enterMapTime = VirtualTime::CurTime;
}

void PreDownloadSceneModule::CheckActMap() {
  _lastCheckMapTime = VirtualTime::CurTime;
  const SceneModule& scenes = GameManager::GetSceneModule();
  for (int i = 0; i < scenes.PassCount(); ++i) {
    const Ref<PassData> pass = scenes.GetPassDataAt(i);
    const SceneType type = pass->GetSceneType();
    const bool isEventMap = type == SceneType::TimeLimitScene || type == SceneType::ActivityScene;
    if (isEventMap && (pass->State() == SceneState::Show || pass->State() == SceneState::Open)) Enqueue(pass->ID());
  }
}

void PreDownloadSceneModule::Enqueue(int sceneId) {
  // The map in progress stays at the head of the queue until ClearCurrOne, so this test keeps it
  // from being queued twice as well.
  if (!_hasDownloaded.contains(sceneId) && std::ranges::count(_loadQueue, sceneId) == 0) _loadQueue.push_back(sceneId);
}

void PreDownloadSceneModule::PerLoadMapReStart() {
  _isPreing = true;
  if (_loadQueue.empty()) {
    _preAllSceneOver = true;
  } else {
    CheckNext();
  }
}

void PreDownloadSceneModule::CheckNext() {
  // After a stop and restart, the object list may still be on its way. OnDataBack then carries on
  // by itself, and a second request would add the map's resources twice.
  if (_isAwaitingObjectList) return;
  if (_currMapId != 0) return GoOnCurrMapPerLoad();

  // Both callers make sure that the queue is not empty before they come here.
  _currMapId = _loadQueue.front();
  PerLoadNextMap();
}

void PreDownloadSceneModule::PerLoadNextMap() {
  const Ref<Scene> scene = StaticDataFactory::findScene(_currMapId);
  const Ref<S2CDetail> list =
      scene ? AssetsModule::Get().GetDetailByName(Path::Stem(scene->getPath()) + "_bin") : nullptr;
  // A map without an object list is dropped but not marked as downloaded, so a later look can
  // queue it again. ClearCurrOne then moves straight on to the next map.
  if (!list || list->p.empty()) return ClearCurrOne();

  _isAwaitingObjectList = true;
  TesselGame::GetResourceExplorer().ApplyResource(list->p, {this, &PreDownloadSceneModule::OnDataBack});
}

void PreDownloadSceneModule::OnDataBack(BaseResource& objectList) {
  _isAwaitingObjectList = false;
  RegBinToMapObjsArr(objectList.ResourceKey(), objectList.Text(), _currMapId);
  const Resources& needed = *BinToMapObjsArr(objectList.ResourceKey());
  for (const Ref<BaseResource>& resource : needed) {
    if (resource->IsRemote()) _currResList.push_back(resource);
  }

  // While another map loads, the downloader is that map's. The next restart goes on from here.
  if (!_isPreing) return;
  needed.empty() ? AllLoadOver() : GoOnCurrMapPerLoad();
}

void PreDownloadSceneModule::GoOnCurrMapPerLoad() {
  EntiretyDownloadManager& download = EntiretyDownloadManager::GetIns();
  // The sum is built anew at each start, because a resumed map passes here again with the list it
  // had left.
  _totalSize = 0;
  for (const Ref<BaseResource>& resource : _currResList) {
    _totalSize += resource->Size();
    download.SetResource(resource);
  }
  download.StartDownLoad({this, &PreDownloadSceneModule::AllLoadOver}, {this, &PreDownloadSceneModule::OnLoadProgress},
                         kBackgroundSleepTime, ThreadPriority::Lowest);

  // This reads the value that the previous start left, so it must come before the assignment
  // below. For a new map it is 0, as ClearCurrOne resets it.
  if (_currSize < 1) {
    _downMapStartTime = VirtualTime::CurTime;
    BI::Instance().TraceEvent(BIEvent::kAdvancedownloadGameresStart, MapParams(_currMapId, _totalSize));
  }
  _currSize = _totalSize - download.TotalDownloadSize();
}

void PreDownloadSceneModule::OnLoadProgress(float progress) {
  if (_totalSize == 0) return;

  // The downloader's progress covers only this start's share. With 100 bytes in total and 40
  // already local, a progress of 0.5 gives (60 * 0.5 + 40) / 100 = 0.7.
  const float downloaded = static_cast<float>(_totalSize - _currSize) * progress;
  _downloadProgress = (downloaded + static_cast<float>(_currSize)) / static_cast<float>(_totalSize);
}

void PreDownloadSceneModule::AllLoadOver() {
  // The map's id and size are used up here first, since ClearCurrOne sets both to zero.
  _hasDownloaded.insert(_currMapId);
  BiParams params = MapParams(_currMapId, _totalSize);
  params["duration"] = VirtualTime::CurTime - _downMapStartTime;
  BI::Instance().TraceEvent(BIEvent::kAdvancedownloadGameresFinish, params);
  ClearCurrOne();
}

void PreDownloadSceneModule::ClearCurrOne() {
  // The head must still be the map in progress, which holds because Enqueue adds only at the back.
  _loadQueue.pop_front();
  _currMapId = 0;
  _totalSize = 0;
  _currResList.clear();
  _currSize = 0;
  _downloadProgress = -1;
  if (!_loadQueue.empty()) return CheckNext();

  _preAllSceneOver = true;
  UICollection::GetIns().CloseUI(UIPanel::DownDetail, /*anim=*/true);
}

// Works beside the map queue: it passes no progress callback and leaves _currResList alone, so
// DownProgress does not follow this download.
void PreDownloadSceneModule::OnPreLeftRes() {
  const ResourceExplorer& explorer = TesselGame::GetResourceExplorer();
  EntiretyDownloadManager& download = EntiretyDownloadManager::GetIns();
  for (int i = 0; i < explorer.ResourceCount(); ++i) {
    if (const Ref<BaseResource> resource = explorer.GetResourceAt(i); resource->IsRemote())
      download.SetResource(resource);
  }
  download.StartDownLoad([] { Debug::Log("所有资源下载完毕"); }, nullptr, kBackgroundSleepTime, ThreadPriority::Lowest);
  Debug::LogFormat("{0}MB/c={1}", download.TotalDownloadSizeMB(), download.TotalDownloadResCount());
}

}  // namespace Tessel
