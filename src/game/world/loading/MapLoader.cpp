/*
 * Takes one scene from the server calls to the uncovered map as a chain of steps, each started by
 * the one before. The map's text and its object list arrive independently, and CountPart lets the
 * chain go on once both are in. The missing resources are then downloaded, the world builds its
 * view, and FrameCheckNeedLoadList polls the view's templates until the panels can close. Steps
 * started through Run end in Fail when they throw, and Fail offers a retry that loads the scene
 * anew. Progress and panel flags are shared with the UI through UIDataModule.
 */
#include "game/world/loading/MapLoader.h"

#include <unordered_set>

#include "engine/base/Log.h"
#include "game/events/notices/NoticeModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/BgMusicModule.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridBlock.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/net/http/HttpHelper.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/download/DownloadRoom.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/resources/download/PreDownloadSceneModule.h"
#include "game/resources/loading/BaseResource.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/Scene.h"
#include "game/ui/UICollection.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kFailedTitleText = 220001;
constexpr int kFailedText = 220002;
constexpr int kRetryText = 220003;

// CountPart compares with this for equality, so the download is started once.
constexpr int kPartCount = 2;

// The map's share of the loading bar: where it starts, then the download, then the templates of the view.
constexpr float kStartProgress = 0.2f;
constexpr float kDownloadShare = 0.7f;
constexpr float kRenderShare = 0.1f;
// How fast the shown bar catches up.
constexpr float kSlowStep = 0.01f;
constexpr float kFastStep = 0.1f;

// A panel that is waited for is asked this often, and given up on after this long.
constexpr float kPollSeconds = 0.1f;
constexpr float kPatienceSeconds = 3;

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

Ref<SceneInfo> CurScene() {
  return GameManager::GetSceneModule().CurSceneInfo();
}

void SetProgress(float progress) {
  UIData().UpdateState(LoadingState::Map, progress);
}

void ShowLoadingPanel() {
  UIData().LoadStepPerFrame = kSlowStep;
  // A panel that is already open keeps the progress of its earlier stages. One opened here has had
  // no such stages, so they are set to a rate of 0 and the map gets the whole bar.
  if (!UICollection::GetIns().IsUIShow(UIPanel::Loading)) {
    UICollection::GetIns().OpenUI(UIPanel::Loading, /*anim=*/false);
    for (const LoadingState stage : {LoadingState::Config, LoadingState::NeedRes, LoadingState::DownLoadRes}) {
      UIData().ResetLoadingInfo(stage, /*maxRate=*/0, /*clearProgress=*/true);
    }
  }
  UIData().ResetLoadingInfo(LoadingState::Map, /*maxRate=*/1, /*clearProgress=*/false);
  SetProgress(kStartProgress);
}

// Reports the time since the previous step and restarts the measurement, so the order of the calls
// decides what each duration covers. Stamps 2500 apart are reported as 2.5.
void TraceStep(const std::string& event, BiParams params = {}) {
  const int64_t previous = std::exchange(GameManager::Bi_DurationStamp, VirtualTime::CurTime);
  params[BIKey::kDuration] = double{static_cast<float>(VirtualTime::CurTime - previous) * 0.001f};
  BI::Instance().TraceEvent(event, BI::MapInfo(params));
}

void TraceDownload(const std::string& event) {
  TraceStep(event, {{BIKey::kMapresSize, double{EntiretyDownloadManager::GetIns().TotalDownloadSizeMB()}},
                    {BIKey::kMapresCount, int64_t{EntiretyDownloadManager::GetIns().TotalDownloadResCount()}}});
}

// The object list of a main scene covers the land within reach.
bool IsWithinReach(const MSpriteInfo& sprite, const MMapInfo& map) {
  // A sprite on another layer counts as out of reach wherever it stands, and so does one whose
  // block does not exist.
  if (sprite.LayerIndex() != map.MainLayerIndex()) return false;

  const GridIndex at = MGridInfo::BlockOf({sprite.RowIndex(), sprite.ColIndex()});
  const Ref<MGridBlock> block = map.LogicGrid()->getBlock(at.Row, at.Col);
  return block && block->BlockState() < MBlockState::Unreachable;
}

// Queues what the object list leaves out: the prefab of each sprite out of reach, and the
// resources that prefab names directly. Needs the main layer and the logic grid, which
// RealOpenMapData sets up.
void QueueTemplatesOutOfReach(const MMapInfo& map) {
  std::unordered_set<std::string> seen;
  const auto queueOnce = [&seen](const std::string& key) -> Ref<BaseResource> {
    // A key seen before yields null, so the many sprites that share a prefab queue it and walk its
    // dependencies just once.
    Ref<BaseResource> resource = seen.insert(key).second ? TesselGame::GetResourceExplorer().GetResource(key) : nullptr;
    if (resource) EntiretyDownloadManager::GetIns().SetResource(resource);
    return resource;
  };

  for (const auto& [id, sprite] : MapHelper::GetAllSprites()) {
    if (sprite->SpriteType() == MSpriteType::Terrain || IsWithinReach(*sprite, map)) continue;

    const auto object =
        MapObjectEx::GetMapObjByIdAndType(sprite->ResId(), sprite->SpriteType(), sprite->PropertyIndex());
    const Ref<BaseResource> resource = object ? queueOnce(object->res_path + ".prefab") : nullptr;
    if (!resource) continue;
    for (const std::string& dependency : resource->Dependences()) queueOnce(dependency);
  }
}

bool IsLoaded(const Ref<BaseResource>& resource) {
  return resource->State() == ResState::STATE_LOADED;
}

// The greeting of the run's first entry, with the notices on top of it.
Task<> ShowEnterGamePanel() {
  UICollection& ui = UICollection::GetIns();
  // Lowered before the panel opens, or a value left from before would end the wait at once.
  UIData().EnterGamePanelReady = false;
  ui.OpenUI(UIPanel::EnterGame, /*anim=*/false);
  for (float waited = 0; !UIData().EnterGamePanelReady; waited += kPollSeconds) {
    // Raising the flag here ends the loop after one more pause, so a panel that never reports does
    // not hold up the game.
    if (waited > kPatienceSeconds) UIData().EnterGamePanelReady = true;
    co_await WaitSeconds(kPollSeconds);
  }

  // The loading panel goes only now, so that it covers the map until the greeting is ready or
  // given up on.
  ui.CloseUI(UIPanel::Loading, /*anim=*/false);
  if (FindModule<NoticeModule>(GameModule::Notice)->UnReadCount() > 0) ui.OpenUI(UIPanel::NoticePanel, /*anim=*/false);
  for (float waited = 0; !UIData().EnterGamePanelClose; waited += kPollSeconds) {
    // Patience counts only once the greeting is no longer shown. While it is open, the player may
    // take any length of time.
    if (waited > kPatienceSeconds && !ui.IsUIShow(UIPanel::EnterGame)) UIData().EnterGamePanelClose = true;
    co_await WaitSeconds(kPollSeconds);
  }
}

void PlayMusic(int soundId) {
  FindModule<BgMusicModule>(GameModule::BgMusic)->AddPlayMusic(soundId);
}

}  // namespace

void MapLoader::Start() {
  PreDownloadSceneModule::Get().BeforeEnterMap();
  ShowLoadingPanel();
  Run(RequestMap());
}

// Steps go through here so that whatever they throw reaches Fail instead of leaving the player on
// the loading panel.
void MapLoader::Run(Task<> step) {
  Spawn(this, Attempt(std::move(step)));
}

Task<> MapLoader::Attempt(Task<> step) {
  try {
    co_await step;
  } catch (...) {
    Log::CurrentException("Loading the map " + _scene->getPath());
    Fail();
  }
}

// The popup queue stands still during a load, so the box opens at once.
void MapLoader::Fail() {
  // From here until the next load sets a scene, MapMoudle::CurrSceneId gives 0.
  MapMoudle::Get().SetCurrSceneData(nullptr);

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kFailedTitleText);
  // A map that a full disk kept from its download would fail again the same way until there is room.
  box->content = DownloadRoom::IsKnownFull() ? DownloadRoom::WordsToTell() : Localization::Get(kFailedText);
  box->ok = Localization::Get(kRetryText);
  box->showClose = false;
  // Both ways of leaving the box lead to the retry, as there is no map to go back to.
  box->okCallback = box->closeCallback = Action(this, &MapLoader::Retry);
  GameManager::ShowMessageBox2(box);
}

// The failed step is not resumed. The current scene is disposed of first, then the world is asked
// for the same scene id from the start.
void MapLoader::Retry() {
  CurScene()->Dispose();
  _world.LoadMap(_scene->getId());
}

Task<> MapLoader::RequestMap() {
  // Checked before the server is asked, so a map without its files is never entered there.
  if (!FindFiles()) co_return Fail();

  const std::string parameters = "map_id=" + ToText(_scene->getId());
  co_await HttpHelper::GetGameServiceAsync("EnterMap", parameters, GameManager::SessionID(), /*hangUp=*/true);
  co_await CurScene()->GetMapData();

  TraceStep(BIEvent::kLoadMapStart);
  ResourceExplorer& resources = TesselGame::GetResourceExplorer();
  // Stays in force until OnEndLoading sets normal performance again.
  resources.SetMaxPerformance();
  resources.ApplyResource(_mapKey, {this, &MapLoader::OnDataBack});
  // An object list that is already decoded counts as a part right away, and only the map's text is
  // waited for.
  if (PreDownloadSceneModule::Get().BinToMapObjsArr(_objectListKey)) {
    CountPart();
  } else {
    resources.ApplyResource(_objectListKey, {this, &MapLoader::OnDataBack_bin});
  }
}

// Both the map and its companion with the suffix "_bin" must be listed. The keys are set together
// or not at all.
bool MapLoader::FindFiles() {
  const Handle<AssetsModule> assets = FindModule<AssetsModule>(GameModule::Assets);
  const std::string name = SceneEx::MapFileName(*_scene);
  const auto map = assets->GetDetailByName(name);
  const auto objectList = assets->GetDetailByName(name + "_bin");
  if (!map || !objectList) {
    Debug::LogError("请发布地图文件：" + _scene->getPath());
    return false;
  }

  _mapKey = map->p;
  _objectListKey = objectList->p;
  return true;
}

// A file that could not be had, for a full disk, the network or a download that kept failing its check, comes back
// without text, which would read as a map without layers; the load fails into its box instead. Disposing the resource
// lets the retry fetch the file again.
void MapLoader::OnDataBack(BaseResource& resource) {
  // Copied out first, so that nothing depends on the resource once it is disposed of.
  const std::string text = resource.Text();
  resource.Dispose();
  if (text.empty()) {
    Debug::LogWarning(Format("the file {0} of the map {1} could not be had", _mapKey, _scene->getPath()));
    return Fail();
  }
  Run(RealOpenMapData(text));
}

void MapLoader::OnDataBack_bin(BaseResource& resource) {
  // Registered under its resource key, where HandlerAllRes looks the list up again.
  PreDownloadSceneModule::Get().RegBinToMapObjsArr(resource.ResourceKey(), resource.Text(), _scene->getId());
  CountPart();
}

// The text is taken by value because the coroutine can outlive the caller's local string.
Task<> MapLoader::RealOpenMapData(std::string text) {
  const Ref<MMapInfo> map = _world.BeginMap(_scene->getPath());
  if (!co_await MapHelper::loadJsonMapDataAsync(map, std::move(text))) co_return Fail();

  TraceStep(BIEvent::kLoadMapFinish);
  // Without a marked main layer the last one serves: index 3 of four layers.
  if (map->MainLayerIndex() == -1) map->SetMainLayerIndex(map->LayerCount() - 1);
  CurScene()->InitScene();
  map->refreshLogicGrid();
  // Counted last, since HandlerAllRes reads the main layer and the logic grid as soon as both
  // parts are in.
  CountPart();
}

void MapLoader::CountPart() {
  if (++_mapNeedPart == kPartCount) HandlerAllRes();
}

void MapLoader::HandlerAllRes() {
  if (CurScene()->IsMainScene()) QueueTemplatesOutOfReach(*_world.MapData());
  if (const auto objectList = PreDownloadSceneModule::Get().BinToMapObjsArr(_objectListKey)) {
    for (const Ref<BaseResource>& resource : *objectList) {
      // Only remote resources are queued; the others need no download.
      if (resource->IsRemote()) EntiretyDownloadManager::GetIns().SetResource(resource);
    }
  }

  UIData().LoadStepPerFrame = kFastStep;
  EntiretyDownloadManager::GetIns().StartDownLoad(
      {this, [this] { Run(AllLoadOver()); }}, {this, &MapLoader::OnLoadProgress},
      EntiretyDownloadManager::kForegroundSleepTime, ThreadPriority::Normal);
  TraceDownload(BIEvent::kDownloadMapresStart);
}

void MapLoader::OnLoadProgress(float progress) {
  // A download that is half done shows 0.7 * 0.5 + 0.2 = 0.55, and a complete one 0.9.
  SetProgress(kDownloadShare * progress + kStartProgress);
}

Task<> MapLoader::AllLoadOver() {
  TraceDownload(BIEvent::kDownloadMapresFinish);
  // Puts the bar at 0.9 even if the last report fell short; the remaining 0.1 belongs to the
  // templates.
  OnLoadProgress(1);
  UIData().LoadStepPerFrame = kSlowStep;

  TraceStep(BIEvent::kInitMapcontentStart);
  _world.OnMapDataHandlOver();
  CheckAllResLoad();
  // Nothing is awaited here, and this statement is what makes the function a coroutine that Run
  // can take.
  co_return;
}

void MapLoader::CheckAllResLoad() {
  // Counts every key, so those that are loaded or unknown show as done from the first frame.
  _needCheckCount = Count(MapHelper::NeedcheckRender);
  for (const std::string& key : MapHelper::NeedcheckRender) {
    const Ref<BaseResource> resource = TesselGame::GetResourceExplorer().GetResource(key);
    if (!resource || IsLoaded(resource)) continue;

    // One that the last map left in the cache may just have been unloaded, and nobody else would ask for it again.
    GameObjectManager::GetIns().PerLoadSth(key, ResourceType::AssetType_prefab);
    _needCheckList.push_back(resource);
  }
  // Raised even when nothing is pending, because the next frame check is what finishes the load.
  _needCheckUpdate = true;
}

void MapLoader::FrameCheckNeedLoadList() {
  if (!_needCheckUpdate) return;

  std::erase_if(_needCheckList, IsLoaded);
  if (!_needCheckList.empty()) {
    const float loaded = static_cast<float>(_needCheckCount - Count(_needCheckList));
    // With 10 keys and 4 still pending this gives 0.9 + 0.1 * 6 / 10 = 0.96. The divisor cannot be
    // 0, as a pending entry implies a counted key.
    return SetProgress(kStartProgress + kDownloadShare + kRenderShare * loaded / static_cast<float>(_needCheckCount));
  }

  // Lowered so that later frames return at the top and the closing steps run once.
  _needCheckUpdate = false;
  SetProgress(1);
  TraceStep(BIEvent::kInitMapcontentFinish);
  Spawn(this, CloseLoading());
  MapMoudle::Get().InitClearObjectsEffects();
  // The counterpart of BeforeEnterMap in Start.
  PreDownloadSceneModule::Get().AfterEnterMap();
}

Task<> MapLoader::CloseLoading() {
  // The fast step lets the shown bar catch up with the full progress that is awaited next.
  UIData().LoadStepPerFrame = kFastStep;
  co_await UIData().LoadingWait();
  UIData().LoadStepPerFrame = kSlowStep;

  // The flag is cleared as it is read, so later entries skip the greeting.
  if (std::exchange(UIData().IsFirstEnterMap, false)) co_await ShowEnterGamePanel();
  co_await OnEndLoading();
}

// The map is uncovered behind a dark panel, which then fades away.
Task<> MapLoader::OnEndLoading() {
  UICollection& ui = UICollection::GetIns();
  TesselGame::GetResourceExplorer().SetNormalPerformance();
  // Reset first, or the flag of an earlier load would end the wait before this panel is up.
  UIData().DarkPanelReady = false;
  ui.OpenUI(UIPanel::Dark, /*anim=*/false);
  PlayMusic(0);
  // Unlike the greeting, a dark panel that is not ready in time is simply passed over.
  for (float waited = 0; !UIData().DarkPanelReady && waited < kPatienceSeconds; waited += kPollSeconds) {
    co_await WaitSeconds(kPollSeconds);
  }

  // A listener may start the next load, which ends this loader.
  const int music = _scene->getBgmMusic();
  ui.CloseUI(UIPanel::Loading, /*anim=*/false);
  ui.CloseUI(UIPanel::EnterGame, /*anim=*/false);
  // Cleared before the broadcast, so listeners already find the load finished.
  ModuleConst::Isloading = false;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAP_LOADING_OVER);
  FindModule<GetWayMoudule>(GameModule::GetWay)->Tigger();
  // Uses the local copy: from the broadcast on, no member of the loader is read.
  PlayMusic(music);
}

}  // namespace Tessel
