/*
 * Registers the files named by the resource lists, decides for each whether it comes from the
 * package or from the server, and runs the boot's state machine. InitLocalConfig has to finish
 * first, because a resource is compared with the package's digests at the moment it is registered.
 * InitResConfig then takes the server's list and starts the states, and the Reg methods register
 * entries and queue remote ones for download. InitStatic finally loads the tables and tells the
 * other modules.
 */
#include "game/resources/assets/AssetsModule.h"

#include "engine/device/Application.h"
#include "engine/scene/Node.h"
#include "game/boot/states/BootChecks.h"
#include "game/boot/states/BootLoads.h"
#include "game/boot/states/DownloadGamResState.h"
#include "game/boot/states/LoadFileConfigState.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/resources/ResConst.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"

namespace Tessel {
namespace {

const ModuleRegistration<AssetsModule> kRegistration(GameModule::Assets);

// Adds one state per type; the fold over the comma operator runs from left to right, so they are
// added in the order written.
template <class... States>
void AddStates(StateMachine& machine, AssetsModule& assets) {
  (machine.AddState(MakeRef<States>(machine, assets)), ...);
}

}  // namespace

// Call it only while the module is registered: the lookup's result is dereferenced as it is.
AssetsModule& AssetsModule::Get() {
  return *FindModule<AssetsModule>(GameModule::Assets);
}

AssetsModule::AssetsModule() {
  _moduleId = GameModule::Assets;
  // The state machine advances in DoFrameUpdate, so the boot needs these updates to move on.
  _needFrameUpdate = true;
  _active = true;
}

void AssetsModule::InitData() {
  _cVersion = VersionInfo::NewVersionData(Application::Version());
  _terrainGo = Node::Create("terrainAtlas");
  // Has to survive scene changes, since what the boot loads is kept by this node.
  _terrainGo->KeepAcrossScenes();
  AddStates<CheckVersionState, CheckDataState, LoadFileConfigState, LoadPatchState, LoadStaticState,
            CheckIconsDownLoadState, LoadShaderState, LoadFontMatState, LoadTerrainState, DownloadGamResState>(
      _istateMachine, *this);
}

void AssetsModule::OnStaticInit() {
  MapObjectEx::InitMapBuilding();
  MapObjectEx::InitMapDecorate();
  MapObjectEx::InitMapResources();
}

void AssetsModule::InitLocalConfig() {
  BI::Instance().TraceEvent(BIEvent::kLoadConfiglistStart);
  // The list must be registered before it can be applied by key. It is marked as packaged
  // directly, because the digests that would decide this are inside it.
  RegPackagedFile(ResConst::LocalConfig, DataType::Bin);
  TesselGame::GetResourceExplorer().ApplyResource(ResConst::LocalConfig, {this, &AssetsModule::OnLocalConfigLoaded});
}

void AssetsModule::OnLocalConfigLoaded(BaseResource& resource) {
  const std::string text = resource.Text();
  // A syntax error is thrown before the first entry is stored, so a damaged list leaves the map as
  // it was, and the boot goes on.
  try {
    const Ref<JsonNode> list = JsonParser(text).Decode();
    for (const Ref<JsonNode>& file : list->Children()) _localConfig[file->Name()] = file->GetStringValue();
  } catch (const JsonSyntaxError& error) {
    Debug::LogError(ResConst::LocalConfig, error.what());
  }
  if (_localConfig.empty()) Debug::Log("本地配置[localRes.t]不存在，所有资源使用远程");

  // Set after a damaged or empty list too: it says that the attempt is over, not that entries were
  // found. Whoever waits for LocalConfigInit would otherwise wait forever.
  _localConfigInit = true;
  BI::Instance().TraceEvent(BIEvent::kLoadConfiglistFinish);
}

// A path that is not listed gives nullopt, which equals no digest, so PreferPackage leaves such a
// resource alone.
std::optional<std::string> AssetsModule::TryGetDetailMd5(const std::string& path) const {
  const auto found = _localConfig.find(path);
  return found != _localConfig.end() ? std::optional(found->second) : std::nullopt;
}

// Scenes and patches start afresh with each server list, while `_queuedKeys` is kept so that a
// second boot attempt does not queue the same downloads again. The new list is in place before the
// states start.
void AssetsModule::InitResConfig(std::vector<Ref<S2CDetail>> configs) {
  _configList = std::move(configs);
  _scenesDic.clear();
  _patchList.clear();
  EnterStateMachine();
}

void AssetsModule::EnterStateMachine() {
  _istateMachine.ChangeState<CheckVersionState>();
}

void AssetsModule::InitResConfigDesktop(std::vector<Ref<S2CDetail>> configs,
                                        const std::vector<Ref<S2CDetail>>& configs_AD) {
  // The erase has to come before the loop, or it would remove the phones' maps as well. A desktop
  // list of map A and file B with a phone list of map C and file D gives B and C.
  std::erase_if(configs, [](const Ref<S2CDetail>& entry) { return entry->IsMap(); });
  for (const Ref<S2CDetail>& entry : configs_AD) {
    if (entry->IsMap()) configs.push_back(entry);
  }
  InitResConfig(std::move(configs));
}

Ref<BaseResource> AssetsModule::Register(const S2CDetail& detail) {
  return PreferPackage(TesselGame::GetResourceExplorer().RegisterResourceIdx(
      detail.p, detail.md5, detail.fs, detail.v, DataType::Bin, /*checkMd5=*/true, {}, /*useSplitPlatform=*/false));
}

Ref<BaseResource> AssetsModule::Register(const BundleDetail& detail, DataType type) {
  return PreferPackage(TesselGame::GetResourceExplorer().RegisterResourceIdx(
      detail.path, detail.md5, detail.fileSize, detail.version, type, /*checkMd5=*/true, detail.depends,
      /*useSplitPlatform=*/true));
}

Ref<BaseResource> AssetsModule::PreferPackage(Ref<BaseResource> resource) const {
  // The key alone is not enough: a packaged file whose digest differs from the listed one keeps
  // the storage it was registered with. A null resource passes through.
  if (resource && TryGetDetailMd5(resource->ResourceKey()) == resource->Md5()) {
    resource->SetStoreage(ResourceStorage::STOREAGE_INTERNAL);
  }
  return resource;
}

// There is no digest, size or version to give, hence no digest check.
void AssetsModule::RegPackagedFile(const std::string& key, DataType type) {
  TesselGame::GetResourceExplorer()
      .RegisterResourceIdx(key, {}, 0, 0, type, /*checkMd5=*/false, {}, /*useSplitPlatform=*/false)
      ->SetStoreage(ResourceStorage::STOREAGE_INTERNAL);
}

void AssetsModule::RegConfigFile(const S2CDetail& detail) {
  Register(detail);
}

void AssetsModule::RegMapScene(const Ref<S2CDetail>& detail) {
  // The first entry of a key stays for GetDetailByName, though each call still registers its
  // resource and offers it for download.
  _scenesDic.try_emplace(detail->akey, detail);
  AddDownRes(Register(*detail));
}

// Registers without queueing, so the boot does not fetch map bundles from here.
void AssetsModule::RegMapRes(const BundleDetail& detail) {
  Register(detail, DataType::Bundle);
}

void AssetsModule::RegGameRes(const BundleDetail& detail) {
  if (ResConst::UseAllLocalRes) return;

  const Ref<BaseResource> resource = Register(detail, DataType::Bundle);
  // A packaged bundle needs no download, so it goes neither into the queue nor into GameResDic.
  if (!resource || resource->Storeage() == ResourceStorage::STOREAGE_INTERNAL) return;

  // Whether the boot fetches a picture depends on the scenes that show it, which only the tables tell.
  if (detail.type == ModuleConst::TEXTURE || detail.type == ModuleConst::ALTAS || detail.type == ModuleConst::NODEPS) {
    _gameResDict[detail.path] = resource;
  } else {
    AddDownRes(resource);
  }
}

void AssetsModule::RegGameTxt(const BundleDetail& detail) {
  BundleDetail wanted = detail;
  // With local lists in use the package's digest replaces the server's, so that PreferPackage can
  // match the packaged copy. If the package has "aa" and the server "bb", the file is registered
  // with "aa"; if the package lacks it, "bb" stays.
  if (ResConst::UseLocalConfig) wanted.md5 = TryGetDetailMd5(detail.path).value_or(detail.md5);
  AddDownRes(Register(wanted, DataType::Bin));
}

// A boot that is tried again registers everything again, but downloads it once.
void AssetsModule::AddDownRes(const Ref<BaseResource>& res) {
  // The insert comes last, so a key is noted only when its resource is really queued. A packaged
  // resource leaves no mark and can still be queued if it is remote later.
  if (res && res->IsRemote() && _queuedKeys.insert(res->ResourceKey()).second) {
    EntiretyDownloadManager::GetIns().SetResource(res);
  }
}

void AssetsModule::RegFont(const std::string& key, Ref<Font> font) {
  // Stored before the broadcast, so a listener can fetch it with GetFontByKey at once. A later
  // font of the same key replaces it.
  _localFont[key] = std::move(font);
  BroadcastData(GameEvents::EVENT_LOADINGFONT_LOADED);
}

bool AssetsModule::InitStatic(std::string_view bs) {
  // Damaged tables end here, before anything is told to use them. After a success the order is
  // listeners of the event, then GameManager, then the modules.
  if (!StaticDataManager::loadStaticData(bs, StaticDataFactory())) return false;

  BroadcastData(GameEvents::EVENT_AFTER_STATICDATA_LOAD);
  GameManager::InitStaticData();
  TesselGame::GetModuleManager().StaticDataInit();
  return true;
}

}  // namespace Tessel
