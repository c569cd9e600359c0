/*
 * Runs the start of the game from OnStart: modules, interface, stages, SDK and some helpers are
 * set up in one go, while InitURLConfig waits for the start configuration. After that wait,
 * resources are configured and the loading screen opens. The first stage is entered only when both
 * the configuration step and the login are done, in whichever order they come; _loadConfig and
 * _loggedIn record this.
 */
#include "game/framework/startup/GameEnterance.h"

#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/http/Http.h"
#include "engine/scene/Fields.h"
#include "game/boot/stages/GameStageFactory.h"
#include "game/boot/stages/StageManager.h"
#include "game/debug/report/MultiFinger.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/io/IOUtils.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/BgMusicModule.h"
#include "game/framework/startup/E2J.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/framework/util/EngineExtensions.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/bridge/MapExtendDataHelper.h"
#include "game/map/view/sprites/SpritePluginFactory.h"
#include "game/map/view/sprites/SpriteRenderFactory.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/net/platform/PlatformManager.h"
#include "game/resources/ResConst.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIPanelDetailedList.h"
#include "game/ui/UIPanelPrefabConfig.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const ComponentType<GameEnterance> kType("GameEnterance");

// Used both for playing and in the list of built-in resources, so the two can't drift apart.
constexpr char kStartMusic[] = "music0";
constexpr int kHttpOk = 200;

// Every later pass over the modules follows this order.
void RegisterModules() {
  using enum GameModule;
  constexpr GameModule kOrder[] = {
      UIData,      Player,  Role,     Bag,      Market, Scene,        Mission,    Assets,           Map,
      Story,       Worker,  Order,    GetWay,   Mail,   Collections,  ShipOrder,  BgMusic,          SignIn,
      OnlineAward, Hunting, Bank,     BankInfo, Buff,   FunctionOpen, AnimalHome, PreDownloadScene, Notice,
      Partner,     Candy,   Activity, GiftBag,  Survey, Discount,     Passport,   DiscountPro};

  for (const GameModule id : kOrder) {
    const Ref<IGameModule> module = ModuleRegistry::Create(id);
    // Stops the start at the first module that can't be created and names it, instead of passing
    // null on to the manager.
    if (!module) throw std::logic_error(Format("Module {0} has no ModuleRegistration", id));
    TesselGame::GetModuleManager().registerMoudle(module);
  }
}

void InitUI() {
  Localization::InitLanguageFunc(Localization::LanguageFunc);
  UIPanelDetailedList::InitAllUI();
  UIPanelDetailedList::InitAllItem();
  UICollection::GetIns().Initialize();
}

void RegisterStages() {
  StageManager& stages = TesselGame::GetStageManager();
  stages.SetLoadingSceneLevel(TesselConst::LOADING_SCENE_LEVEL);
  stages.SetStageFactory(MakeRef<GameStageFactory>());
  stages.RegisterStage(StageConst::STAGE_UPDATE, "UpdatingScene", StageLoadingType::STAGE_LOADED);
  stages.RegisterStage(StageConst::STAGE_LOGIN, "CheckLoginScene", StageLoadingType::STAGE_SYNC_LOAD);
  stages.RegisterStage(StageConst::STAGE_WORLD, "WorldScene", StageLoadingType::STAGE_ASYNC_LOAD);
}

void InitStartMusic() {
  // Id 0 matters only for the volumes here, as the name picks the clip. The module has to be
  // registered by now, because the result is used at once.
  FindModule<BgMusicModule>(GameModule::BgMusic)->AddPlayMusic(0, kStartMusic);
}

void InitE2JWrapper() {
  // Get-or-add keeps it at one bridge if the node has one already.
  EngineExtensions::GetOrAddComponent<E2J>(TesselGame::Instance().GetNode());
}

void InitLoadSetting() {
  TesselGame::GetResourceExplorer().SetMaxPerformance();
}

void InitMultiFinger() {
  EngineExtensions::GetOrAddComponent<MultiFinger>(TesselGame::Instance().GetNode());
}

// The map model knows the game and the view only through these three.
void InitBriage() {
  MapHelper::bindExtendDataHelper(MakeRef<MapExtendDataHelper>());
  MapHelper::bindSpriteRenderFactory(&SpriteRenderFactory::Instance());
  MapHelper::bindSpritePluginFactory(&SpritePluginFactory::Instance());
}

// What the loading screen needs before anything can be downloaded.
std::vector<std::string> BuiltInResources() {
  return {kStartMusic,
          "click",
          "panel_open",
          UICollection::GetUIPanelConfig(UIPanel::Loading)->Path(),
          UICollection::GetUIPanelConfig(UIPanel::NetHint)->Path(),
          "Prefab/UI/LoadingPicItem",
          UICollection::GetUIPanelConfig(UIPanel::NewVersion)->Path(),
          "UI/loading/1_1.jpg",
          "UI/loading/1_2.jpg",
          "UI/loading/2_1.jpg",
          "UI/loading/2_2.jpg",
          "UI/loading/3_1.jpg",
          "UI/loading/3_2.jpg",
          "UI/loading/loading_logo.png",
          "Prefab/UI/LoadingFigure1",
          "Prefab/UI/LoadingFigure2"};
}

// The file given with --config has been checked as the player wrote it, in an editor that may have marked it as UTF-8.
void ReadStartConfig(std::string_view text) {
  // JsonSyntaxError alone is caught and logged here; the start then goes on with the settings as
  // they are.
  try {
    StaticDataConst::ReadStartConfig(*JsonParser(IOUtils::WithoutUtf8Mark(text)).Decode());
  } catch (const JsonSyntaxError& error) {
    Debug::LogError("The start configuration is not valid JSON", error.what());
  }
}

}  // namespace

void GameEnterance::Describe(Fields& fields) {
  // OnStart and InitTesselConfig read these two switches, so their values have to be set before
  // the component starts.
  fields.Add("useLocalConfig", useLocalConfig);
  fields.Add("forceUseNewestRes", forceUseNewestRes);
}

void GameEnterance::OnStart() {
  // Sets the flag as it tests it, so a repeated start does nothing and can't register modules or
  // listeners twice.
  if (std::exchange(_inited, true)) return;

  ModuleConst::isGetNewestRes = forceUseNewestRes;
  // Set before the routine starts, because InitTesselConfig hands both paths on to the resource
  // settings.
  StaticDataConst::streamAbLoadPath = Application::PackagedFolder();
  StaticDataConst::streamingAssetsURL = Application::PackagedFolderUrl();

  TesselGame::Instance();
  RegisterModules();
  StartRoutine(InitURLConfig());
  InitUI();
  RegisterStages();
  TesselGame::PrepareData();

  GameManager::Init();
  InitSDK();
  SceneTipsManager::Init();
  PlatformManager::Init();
  NewHandManager::Init();

  InitStartMusic();
  InitE2JWrapper();
  InitLoadSetting();
  InitMultiFinger();
  InitBriage();
  BI::Instance().TraceEvent(BIEvent::kGamelaunch);
}

void GameEnterance::InitSDK() {
  LarkSdkManager::GetIns().StartUp();
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_USER_LOGIN_State,
                                                       {this, &GameEnterance::OnLogin});
}

// Goes on in a later frame, so after the whole start sequence. A failed read leaves every setting at its default.
Task<> GameEnterance::InitURLConfig() {
  const engine::HttpResponse response = co_await Http::Send(HttpRequest::Get(StaticDataConst::GetGameConfig()));
  // Other successful codes, such as 204, are not enough: the body is read for 200 alone.
  if (response.IsSuccess() && response.status == kHttpOk) ReadStartConfig(response.body);

  // Set after a failed read as well, so that a missing configuration does not hold up the start.
  _loadConfig = true;
  // After the read, because the root directory and hosts handed on here may come from the
  // configuration, and before the loading screen, whose panel is in the list of built-in
  // resources.
  InitTesselConfig();
  EnterNextStage();
  // A login that came earlier found _loadConfig false and entered nothing, so this call makes up
  // for it.
  EnterFirstStageWhenReady();
}

void GameEnterance::InitTesselConfig() const {
  // The folder name contains cdnRootDir, so each root has a cache of its own: with "a1" the path
  // ends in "/cache_a1/".
  const std::string cacheFolder = Application::PersistentFolder() + "/cache_" + StaticDataConst::cdnRootDir + "/";
  ResConst::InitResConfig(StaticDataConst::streamAbLoadPath, cacheFolder, cacheFolder,
                          StaticDataConst::streamingAssetsURL, StaticDataConst::CDNHost, Preferences::HasKey("useVar"),
                          BuiltInResources(), useLocalConfig, "../Data", StaticDataConst::Project,
                          StaticDataConst::cdnRootDir, StaticDataConst::fall_CDNHost);
}

void GameEnterance::EnterNextStage() const {
  GameManager::GetUIDataModule().LoadStepPerFrame = 0;
  UICollection::GetIns().OpenUI(UIPanel::Loading, /*anim=*/false);
}

void GameEnterance::OnLogin(int dataId, int64_t tag, IShareableData* /*data*/) {
  // Just an event with tag 0 counts as the login, and just the first of them.
  if (tag != 0 || _loggedIn) return;

  _loggedIn = true;
  TesselGame::GetDataDispatcher().UnregisterDataListener(dataId, {this, &GameEnterance::OnLogin});
  EnterFirstStageWhenReady();
}

// The stage needs the servers' addresses, and the login may come before them.
void GameEnterance::EnterFirstStageWhenReady() const {
  // Called from both ends: with the login first, OnLogin finds _loadConfig false and InitURLConfig
  // enters the stage later; the other way round, OnLogin does. Each of them gets here once, so the
  // stage is entered once.
  if (_loadConfig && _loggedIn) TesselGame::GetStageManager().EnterStage(StageConst::STAGE_UPDATE);
}

}  // namespace Tessel
