/*
 * Gives the game typed access to its modules and leads them through start-up. Init caches a handle
 * to each module it needs and creates the import object; InitStaticData builds the sheet indexes
 * and then the module data that follows them; ImportData passes on the save; AfterServerDataLoaded
 * lets the modules catch up with it. The steps need this order, because the later ones dereference
 * what Init stored. All state here is shared by the whole program, and ModuleManager remains the
 * owner of the modules.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "game/events/activity/ActivityEx.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/candy/CandyModule.h"
#include "game/events/collections/CollectionsModule.h"
#include "game/events/hunting/HuntingModule.h"
#include "game/events/online/OnlineAwardModule.h"
#include "game/events/partner/PartnerModule.h"
#include "game/events/passport/PassportModule.h"
#include "game/events/signin/SignInModule.h"
#include "game/events/survey/SurveyModule.h"
#include "game/events/welfare/WelfareEx.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/sound/SoundEx.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/inventory/bag/BagModule.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/buffs/BuffModule.h"
#include "game/inventory/gathering/FruitEx.h"
#include "game/inventory/gathering/MapResourceEx.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/role/RoleModule.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/net/login/GameDataImportAndExport.h"
#include "game/net/login/PlayerModule.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/market/MarketEx.h"
#include "game/orders/market/MarketModule.h"
#include "game/orders/resourceshop/ResourceShopEx.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/production/crops/CropEx.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/discount/DiscountModule.h"
#include "game/shop/discountpro/DiscountProModule.h"
#include "game/world/loading/MapLoadingOverPopManager.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// One variable for each module class, so the class alone selects the handle and no id is needed
// after Init.
template <class Module>
Handle<Module> cachedModule;

Ref<GameDataImportAndExport> dataImportAndExport;

// Class and id must belong together: FindModule gives an empty handle when the module under that
// id is of another class, and the accessor for that class then has nothing to return.
template <class Module>
void CacheModule(GameModule moduleId) {
  cachedModule<Module> = FindModule<Module>(moduleId);
}

// Later indexes rely on earlier ones.
void BuildSheetIndexes() {
  SoundEx::InitSound();
  RecipeEx::InitRecipe();
  ResourceShopEx::InitRes();
  MapBuildingEx::InitBuildingData();
  MissionEx::InitMission();
  SceneEx::InitRes();
  BombEx::InitBombs();
  // MapBuildingEx is filled in two steps, with missions, scenes and bombs between them. Joining
  // the two would change what has already run before each.
  MapBuildingEx::InitProduceSource();
  MapResourceEx::InitDropSource();
  MapResourceEx::InitMutiStepClear();
  WelfareEx::InitOnlineAwards();
  ActivityEx::InitReward();
  ItemEx::InitStaticData();
  MarketEx::ConvertMarketData2MapObjs();
  CropEx::InitCropMapObjs();
  FruitEx::InitFruit();
}

}  // namespace

// Must run after ModuleManager::InitData, since most modules have no id to be found by until then.
// The handles are a snapshot: a module registered later is not picked up unless Init runs again.
void GameManager::Init() {
  CacheModule<UIDataModule>(GameModule::UIData);
  CacheModule<PlayerModule>(GameModule::Player);
  CacheModule<RoleModule>(GameModule::Role);
  CacheModule<BagModule>(GameModule::Bag);
  CacheModule<MarketModule>(GameModule::Market);
  CacheModule<SceneModule>(GameModule::Scene);
  CacheModule<MissionModule>(GameModule::Mission);
  CacheModule<OrderModule>(GameModule::Order);
  CacheModule<CollectionsModule>(GameModule::Collections);
  CacheModule<SignInModule>(GameModule::SignIn);
  CacheModule<OnlineAwardModule>(GameModule::OnlineAward);
  CacheModule<HuntingModule>(GameModule::Hunting);
  CacheModule<BankModule>(GameModule::Bank);
  CacheModule<BuffModule>(GameModule::Buff);
  CacheModule<FunctionOpenModule>(GameModule::FunctionOpen);
  CacheModule<PartnerModule>(GameModule::Partner);
  CacheModule<ShipOrderModule>(GameModule::ShipOrder);
  CacheModule<CandyModule>(GameModule::Candy);
  CacheModule<SurveyModule>(GameModule::Survey);
  CacheModule<DiscountModule>(GameModule::Discount);
  CacheModule<PassportModule>(GameModule::Passport);
  CacheModule<DiscountProModule>(GameModule::DiscountPro);
  CacheModule<ActivityModule>(GameModule::Activity);

  // ImportData and ClearAllData go straight to this object, so neither may be called before this
  // point.
  dataImportAndExport = MakeRef<GameDataImportAndExport>();
  dataImportAndExport->Init();
}

void GameManager::InitStaticData() {
  // Comes before the modules' own set-up, which may then read the finished indexes.
  BuildSheetIndexes();

  GetRoleModule().InitStaticData();
  GetMarketModule().InitStaticData();
  GetMissionModule().InitBroadcast();
  GetSceneModule().InitStaticData();
  GetOrderModule().InitOrder();
  GetCollectionsModule().InitCollectionsData();
  GetSignInModule().InitStaticData();
  GetHuntingModule().InitStaticData();
  GetBankModule().InitStaticData();
  GetFunctionOpenModule().InisBoardCast();
  GetPartnerModule().InitStaticData();
  GetCandyModule().InitStaticData();
  GetActivityModule().InitStaticData();
  GetDiscountModule().InitStaticData();
  GetDiscountProModule().InitStaticData();
  NewHandManager::InitStaticData();
  AssistGuideManager::Init();
}

void GameManager::ImportData(const std::string& serverSaveJson) {
  dataImportAndExport->ImportData(serverSaveJson);
}

void GameManager::AfterServerDataLoaded() {
  // Set before the calls below, so whatever they run already sees the data as loaded.
  HasLoadedData = true;
  // Passes on the level as it stands after the import, with setNew false because loading a save is
  // not a level gained in play.
  GetMarketModule().OnLevelChange(Level(), /*setNew=*/false);
  GetOrderModule().UpdateOrderStatus();

  // Each sends its first transaction if the save lacked its group.
  GetBagModule().CheckNeedSynToServer();
  GetOrderModule().CheckNeedSynToServer();
  GetRoleModule().CheckNeedSynToServer();

  // Runs a second time, after InitStaticData, now that the save has been imported.
  GetCollectionsModule().InitCollectionsData();
  GetPassportModule().CheckActivePassport();
  GetPassportModule().CheckPassportLimitTime();
  GetShipOrderModule().AfterImportData();
  GetActivityModule().OnServerDataLoaded();
  GetMissionModule().AfterServerDataLoaded();
  // The tutorial and the pop-up manager follow once the modules above have dealt with the loaded
  // data.
  NewHandManager::AfterServerDataLoad();
  MapLoadingOverPopManager::Init();
}

void GameManager::ClearAllData() {
  dataImportAndExport->ClearAllData();
}

// May be asked before Init: the handle is still empty then, and the answer is false.
bool GameManager::HasLogin() {
  return cachedModule<PlayerModule> && GetPlayerModule().HasLogin();
}

// This and the accessors below dereference the handle from Init, which saves a scan of the module
// lists on each call. They are valid only after Init has found the module.
UIDataModule& GameManager::GetUIDataModule() {
  return *cachedModule<UIDataModule>;
}

PlayerModule& GameManager::GetPlayerModule() {
  return *cachedModule<PlayerModule>;
}

RoleModule& GameManager::GetRoleModule() {
  return *cachedModule<RoleModule>;
}

// InitStaticData does not touch the bag; its first call from here is the synchronisation check
// after the server data has loaded.
BagModule& GameManager::GetBagModule() {
  return *cachedModule<BagModule>;
}

MarketModule& GameManager::GetMarketModule() {
  return *cachedModule<MarketModule>;
}

SceneModule& GameManager::GetSceneModule() {
  return *cachedModule<SceneModule>;
}

MissionModule& GameManager::GetMissionModule() {
  return *cachedModule<MissionModule>;
}

OrderModule& GameManager::GetOrderModule() {
  return *cachedModule<OrderModule>;
}

CollectionsModule& GameManager::GetCollectionsModule() {
  return *cachedModule<CollectionsModule>;
}

SignInModule& GameManager::GetSignInModule() {
  return *cachedModule<SignInModule>;
}

OnlineAwardModule& GameManager::GetOnlineAwardModule() {
  return *cachedModule<OnlineAwardModule>;
}

HuntingModule& GameManager::GetHuntingModule() {
  return *cachedModule<HuntingModule>;
}

BankModule& GameManager::GetBankModule() {
  return *cachedModule<BankModule>;
}

BuffModule& GameManager::GetBuffModule() {
  return *cachedModule<BuffModule>;
}

FunctionOpenModule& GameManager::GetFunctionOpenModule() {
  return *cachedModule<FunctionOpenModule>;
}

PartnerModule& GameManager::GetPartnerModule() {
  return *cachedModule<PartnerModule>;
}

// Has no step in InitStaticData either: AfterServerDataLoaded is the first to call it, through
// AfterImportData.
ShipOrderModule& GameManager::GetShipOrderModule() {
  return *cachedModule<ShipOrderModule>;
}

CandyModule& GameManager::GetCandyModule() {
  return *cachedModule<CandyModule>;
}

SurveyModule& GameManager::GetSurveyModule() {
  return *cachedModule<SurveyModule>;
}

DiscountModule& GameManager::GetDiscountModule() {
  return *cachedModule<DiscountModule>;
}

// Used here only once the server data is in, when the active passport is checked first and its
// time limit second.
PassportModule& GameManager::GetPassportModule() {
  return *cachedModule<PassportModule>;
}

// A module of its own, with its own class and id, set up in InitStaticData right after
// DiscountModule.
DiscountProModule& GameManager::GetDiscountProModule() {
  return *cachedModule<DiscountProModule>;
}

// Called twice during start-up: for its static data, after ActivityEx::InitReward has run, and
// again when the server data has loaded.
ActivityModule& GameManager::GetActivityModule() {
  return *cachedModule<ActivityModule>;
}

}  // namespace Tessel
