// The scene module's part in the tutorial: before each small step it finds the target and says how to point at it.

#include "game/world/scene/SceneModule.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/bombs/MapItemResBomb.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/workers/MapItemWorkerHouse.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/mapitems/boxes/BoxKinds.h"
#include "game/mapitems/buildings/MapItemAnimalHome.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/livestock/MapItemCattle.h"
#include "game/missions/MissionModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/ui/UICollection.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

using Prepared = NewHandPrepareState;
using Preparation = Callback<Prepared()>;
using Guide = NewHandManager;

// Milliseconds from a target being ready to its showing: for a panel to settle, the camera to arrive, and so on.
constexpr int kPanelDelay = 300;
constexpr int kCameraDelay = 800;
constexpr int kChartDelay = 2100;
constexpr int kBombDelay = 1000;
constexpr int kCropRowDelay = 200;

// Where the camera looks, from the target: it leaves room for the tip or the panel that a tap opens.
constexpr Vec2 kHarvestView{0, 4};
constexpr Vec2 kSowingView{0, 2};
constexpr Vec2 kHomeView{0, -1};

// The energy tip of a resource in the middle of the screen.
constexpr Vec2 kFoundTipPos{0, 150};

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

void HidePanels() {
  UICollection::GetIns().HideAllUI(UIPanel::Main);
}

void Light(const MapItemBase& item) {
  if (const auto view = item.MsInfo()->Display().As<MMapSprite>()) view->OnLightRender();
}

Prepared Refuse(const std::string& reason) {
  Debug::Log(reason);
  return Prepared::None;
}

// Ways to point.

// A panel or a tip will offer the target.
Preparation WaitsForTarget(int delay = 0) {
  return Preparation([delay] {
    Guide::DelayTime = delay;
    return Prepared::Success;
  });
}

Preparation ShowsAfter(int delay) {
  return Preparation([delay] {
    Guide::DelayTime = delay;
    return Prepared::AllReady;
  });
}

// The item's tip will offer the target.
Prepared QuietTarget(const Ref<MapItemBase>& item) {
  if (!item) return Prepared::None;

  Guide::FixCamera = true;
  Guide::GuideSpriteID = item->MsInfo()->SpriteId();
  return Prepared::Success;
}

void LookAt(const Ref<MapItemBase>& item, Vec2 cameraOffset) {
  Guide::attachFocusPos(item);
  Guide::CameraOffst = cameraOffset;
}

Prepared SceneTarget(const Ref<MapItemBase>& item, Vec2 cameraOffset = Vec2(0)) {
  if (!item) return Prepared::None;

  QuietTarget(item);
  LookAt(item, cameraOffset);
  Guide::ArrowFollow = true;
  Guide::ArrowFollower = item;
  Guide::SetNewHandPassEventType(NewHandPassEventType::Down2Click);
  Guide::IsSceneObj = true;
  return Prepared::AllReady;
}

Prepared ButtonTarget(const SmallStep& at, Vec3 worldPos, const Handle<Node>& button) {
  const Vec3 pos = Guide::WorldPos2NewHandPos(worldPos);
  Guide::RegisterPos(at, pos.x, pos.y);
  Guide::SetTargetUIObj(button, NewHandPassEventType::Down2Click);
  return Prepared::AllReady;
}

// The item that carries the row's tag. `word` names it in the log when it is missing.
template <class T>
Ref<T> FindTagged(const SmallStep& at, MSpriteType type, std::string_view word) {
  const Ref<NewHand> row = Guide::GetNewHandData(at);
  if (!row) {
    Debug::Log(Format("没找到新手数据！！！step=={0},smallStep=={1}", at.step, at.smallStep));
    return nullptr;
  }

  Ref<T> item = NewHandTargets::Scene().FindItemByTag(row->getTargetTag(), type).template As<T>();
  if (!item) Debug::Log(Format("没找到Tag=={0}{1}", row->getTargetTag(), word));
  return item;
}

// Clearing and the order board.

Ref<MapItemNormalResource> FindResource(const SmallStep& at) {
  return FindTagged<MapItemNormalResource>(at, MSpriteType::MapRes, "树干！！！");
}

Prepared TapResource(const SmallStep& at) {
  const Ref<MapItemNormalResource> resource = FindResource(at);
  if (resource) resource->SetBlink();
  return SceneTarget(resource);
}

Prepared TapBoard(const SmallStep& at) {
  return SceneTarget(FindTagged<MapItemBase>(at, MSpriteType::Building, "订单板！！！"));
}

// Fields.

Prepared TapField(MapItemState state, Vec2 view) {
  const Ref<MapItemPlant> field = GameManager::GetSceneModule().FindGuidePlant(state);
  if (!field) return Prepared::None;

  if (state == MapItemState::Plant_Ripe) HidePanels();
  Light(*field);
  return SceneTarget(field, view);
}

Prepared StrokeFields(MapItemState state, Vec2 view) {
  const Ref<MapItemPlant> field = GameManager::GetSceneModule().FindGuidePlant(state);
  if (field) LookAt(field, view);
  return QuietTarget(field);
}

Prepared RemindOfSowing() {
  if (!UIData().CurClickBuildingInfo.As<MapItemPlant>()) return Prepared::None;
  return ShowsAfter(kCropRowDelay)();
}

// Missions.

Prepared TapMissionButton(const SmallStep& at) {
  return ButtonTarget(at, UIData().MissionPos, UIData().MissionBtnObj);
}

Prepared OpenFirstMission() {
  if (!GameManager::GetFunctionOpen(FunctionType::Mission)) return Refuse("任务未开启！！");
  if (!GameManager::GetMissionModule().CheckCanGuideMission()) return Refuse("任务引导不符合条件！！");

  HidePanels();
  return TapMissionButton(MissionLesson::kOpenMissions);
}

Prepared TapFoundResource() {
  Guide::FixCamera = true;
  Guide::DelayTime = kCameraDelay;
  Guide::RegisterPos(MissionLesson::kClearFound, kFoundTipPos.x, kFoundTipPos.y);
  Guide::SetNewHandPassEventType(NewHandPassEventType::Down2Click);
  Guide::IsSceneObj = true;
  return Prepared::AllReady;
}

void MissionOnShowHandler4() {
  Guide::FixCamera = true;
  Guide::GuideSpriteID = GetWayMoudule::Get().CurFindSpriteSpriteID();
  Debug::Log(Format("找到的ID=={0}", Guide::GuideSpriteID));
}

// Machines, workers and bombs.

Prepared TapMachine() {
  const auto machine = FindTagged<MapItemBase>(ProduceLesson::kTapMachine, MSpriteType::Building, "花艺房！！！");
  if (!machine) return Prepared::None;

  HidePanels();
  Light(*machine);
  return SceneTarget(machine);
}

Ref<MapItemWorkerHouse> FindHouse() {
  return FindTagged<MapItemWorkerHouse>(HouseLesson::kTapHouse, MSpriteType::Building, "房子！！！");
}

Prepared TapHouse() {
  const Ref<MapItemWorkerHouse> house = FindHouse();
  if (house) HidePanels();
  return SceneTarget(house);
}

Prepared ExplainWorkers() {
  return QuietTarget(FindHouse()) == Prepared::None ? Prepared::None : ShowsAfter(kPanelDelay)();
}

Prepared LightBomb() {
  const int spriteId = UIData().BombGuideBomb;
  Guide::FixCamera = true;
  Guide::DelayTime = kBombDelay;
  Guide::GuideSpriteID = spriteId;
  LookAt(NewHandTargets::Scene().FindItemByUniqueID(spriteId, MSpriteType::Building).As<MapItemResBomb>(), Vec2(0));
  return Prepared::Success;
}

// The market.

template <class T>
bool SceneHas() {
  return !NewHandTargets::Scene().FindBuildingByType<T>().empty();
}

Prepared OpenMarketForHome() {
  if (SceneHas<MapItemAnimalHome>()) return Refuse("玩家触发市场引导的时候，场景中已经有了动物窝了！！！");

  HidePanels();
  return ButtonTarget(MarketLesson::kOpenForHome, UIData().MarketPos, UIData().MarketBtnObj);
}

Prepared OpenMarketForAnimal() {
  if (SceneHas<MapItemAnimal>()) return Refuse("玩家触发市场引导的时候，场景中已经有了动物了！！！");
  if (SceneHas<MapItemAnimalStatue>()) return Refuse("玩家触发市场引导的时候，场景中已经有了动物雕像了！！！");
  return ButtonTarget(MarketLesson::kOpenForAnimal, UIData().MarketPos, UIData().MarketBtnObj);
}

Prepared TapAnimalHome() {
  const auto home = NewHandTargets::OptionBuilding(OptionId::OP_NEWHAND_ANIMAL_HOME_ID).As<MapItemAnimalHome>();
  return home ? SceneTarget(home, kHomeView) : Refuse("没找到鸡窝！！！！！");
}

Prepared TapAnimal() {
  const Ref<MapItemCattle> animal = NewHandTargets::Animal();
  return animal ? SceneTarget(animal) : Refuse("没找到小鸡！！！！！");
}

// The press goes to the tip over the animal.
Prepared GatherFromAnimal() {
  if (TapAnimal() == Prepared::None) return Prepared::None;

  Guide::IsSceneObj = false;
  return Prepared::Success;
}

// Travel and companions.

Prepared OpenChart(const SmallStep& at) {
  HidePanels();
  return ButtonTarget(at, UIData().SwitchMapPos, UIData().SwitchMapBtnObj);
}

Prepared TapPartnerHome(bool hidesPanels) {
  const int buildingId = Options::GetIntOption(OptionId::OP_PARTNER_BUILDING_ID, 0);
  const Ref<MapItemBase> home = NewHandTargets::Building(buildingId);
  if (!home) {
    Debug::LogError(Format("伙伴引导，但是没找到伙伴建筑，ID={0}", buildingId));
    return Prepared::None;
  }
  if (home->MsInfo()->IsInFog()) {
    Debug::LogError("伙伴引导，找到了伙伴建筑，但是它在迷雾里，无法继续引导！！");
    return Prepared::None;
  }

  if (hidesPanels) HidePanels();
  Guide::DelayTime = kCameraDelay;
  return SceneTarget(home, kHomeView);
}

Prepared MeetPartner() {
  const auto player = NewHandTargets::Scene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false);
  if (!player) {
    Debug::LogError("伙伴引导，没有主角！！！！");
    return Prepared::None;
  }

  Guide::attachFocusPos(player);
  Guide::FixCamera = true;
  return ShowsAfter(kCameraDelay)();
}

// Each preparation is registered under the name of its small step, which the content build checks against the
// tutorial table.
struct Registration {
  const NamedSmallStep& at;
  Preparation preparation;
};

void Register(std::initializer_list<Registration> registrations) {
  for (const Registration& registration : registrations)
    Guide::RegisterPrepareFunc(registration.at.step, registration.at.smallStep, registration.preparation);
}

void RegisterOpeningSteps() {
  const std::pair<const NamedSmallStep&, const NamedSmallStep&> clearings[] = {
      {ClearingLesson::kSelectFirstTree, ClearingLesson::kClearFirstTree},
      {ClearingLesson::kSelectSecondTree, ClearingLesson::kClearSecondTree},
  };
  for (const auto& [select, clear] : clearings) {
    const SmallStep selected = select;
    const SmallStep cleared = clear;
    Register({{select, Preparation([=] { return TapResource(selected); })},
              {clear, Preparation([=] { return QuietTarget(FindResource(cleared)); })}});
  }
  Register({
      {RepairLesson::kOpenRuinedBoard, [] { return TapBoard(RepairLesson::kOpenRuinedBoard); }},
      {RepairLesson::kRepairBoard, WaitsForTarget()},
      {RepairLesson::kOpenBoard, [] { return TapBoard(RepairLesson::kOpenBoard); }},
      {RepairLesson::kFindMaterial, WaitsForTarget()},
  });
  Register({
      {PlantingLesson::kTapRipeField, [] { return TapField(MapItemState::Plant_Ripe, kHarvestView); }},
      {PlantingLesson::kHarvest, [] { return StrokeFields(MapItemState::Plant_Ripe, kHarvestView); }},
      {PlantingLesson::kTapEmptyField, [] { return TapField(MapItemState::Idle, kSowingView); }},
      {PlantingLesson::kSow, [] { return StrokeFields(MapItemState::Idle, kSowingView); }},
      {PlantingLesson::kTapBoard, [] { return TapBoard(PlantingLesson::kTapBoard); }},
      {PlantingLesson::kDeliver, WaitsForTarget()},
      {PlantingLesson::kLevelUp, WaitsForTarget()},
  });
  Register({
      {MissionLesson::kOpenMissions, OpenFirstMission},
      {MissionLesson::kUnfold, WaitsForTarget(kPanelDelay)},
      {MissionLesson::kAskTheWay, ShowsAfter(kPanelDelay)},
      {MissionLesson::kClearFound, TapFoundResource},
      {MissionLesson::kLast, [] { return TapMissionButton(MissionLesson::kLast); }},
  });
  Guide::RegisterOnShowFunc(MissionLesson::kClearFound, MissionOnShowHandler4);
}

void RegisterLaterSteps() {
  const Preparation inPanel = WaitsForTarget(kPanelDelay);
  Register({
      {ProduceLesson::kTapMachine, TapMachine},
      {ProduceLesson::kDragRecipe, WaitsForTarget()},
      {ProduceLesson::kSpeedUp, ShowsAfter(kPanelDelay)},
  });
  Register({
      {MarketLesson::kOpenForHome, OpenMarketForHome},
      {MarketLesson::kDragHome, inPanel},
      {MarketLesson::kPlaceHome, inPanel},
      {MarketLesson::kOpenForAnimal, OpenMarketForAnimal},
      {MarketLesson::kOpenAnimalTab, inPanel},
      {MarketLesson::kDragAnimal, ShowsAfter(kPanelDelay)},
      {MarketLesson::kPlaceAnimal, inPanel},
      {MarketLesson::kTapHome, TapAnimalHome},
      {MarketLesson::kDragFeeder, inPanel},
      {MarketLesson::kPlaceFeeder, inPanel},
      {MarketLesson::kTapAnimal, TapAnimal},
      {MarketLesson::kSpeedUpAnimal, WaitsForTarget()},
      {MarketLesson::kGather, GatherFromAnimal},
  });
  Register({
      {HouseLesson::kTapHouse, TapHouse},
      {HouseLesson::kExplainWorkers, [] { return QuietTarget(FindHouse()); }},
      {HouseLesson::kExplainMoreWorkers, ExplainWorkers},
  });
  Register({
      {TravelLesson::kOpenChart, [] { return OpenChart(TravelLesson::kOpenChart); }},
      {TravelLesson::kPickScene, WaitsForTarget(kChartDelay)},
  });
  Register({
      {SpecialOrderLesson::kExplainOrder, ShowsAfter(kPanelDelay)},
      {SpecialOrderLesson::kExplainChest, ShowsAfter(kPanelDelay)},
  });
  Register({{BombLesson::kLightBomb, LightBomb}});
  Register({
      {PartnerLesson::kTapHome, [] { return TapPartnerHome(/*hidesPanels=*/true); }},
      {PartnerLesson::kInvite, WaitsForTarget()},
      {PartnerLesson::kGreet, WaitsForTarget()},
      {PartnerLesson::kReopenHome, [] { return TapPartnerHome(/*hidesPanels=*/false); }},
      {PartnerLesson::kFollow, WaitsForTarget()},
      {PartnerLesson::kMeet, MeetPartner},
  });
  Register({
      {TimeLimitLesson::kOpenChart, [] { return OpenChart(TimeLimitLesson::kOpenChart); }},
      {TimeLimitLesson::kPickScene, WaitsForTarget()},
  });
  Register({
      {Reminder::kExchange, WaitsForTarget()},
      {Reminder::kProduce, WaitsForTarget()},
      {Reminder::kPlanting, RemindOfSowing},
      {Reminder::kStrength, ShowsAfter(0)},
  });
}

}  // namespace

void SceneModule::RegisterPrepareFunc() {
  RegisterOpeningSteps();
  RegisterLaterSteps();
}

}  // namespace Tessel
