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
// Much longer than the others: the second travel step waits 2.1 seconds before it shows.
constexpr int kChartDelay = 2100;
constexpr int kBombDelay = 1000;
constexpr int kCropRowDelay = 200;

// Where the camera looks, from the target: it leaves room for the tip or the panel that a tap opens.
constexpr Vec2 kHarvestView{0, 4};
constexpr Vec2 kSowingView{0, 2};
// The sign is the reverse of the field views, so the camera looks to the other side of a home.
constexpr Vec2 kHomeView{0, -1};

// The energy tip of a resource in the middle of the screen.
constexpr Vec2 kFoundTipPos{0, 150};

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

void HidePanels() {
  UICollection::GetIns().HideAllUI(UIPanel::Main);
}

// An item whose display is not an MMapSprite is left unlit, and the step goes on without the
// light.
void Light(const MapItemBase& item) {
  if (const auto view = item.MsInfo()->Display().As<MMapSprite>()) view->OnLightRender();
}

// Lets a preparation log its reason and give None in one return statement. Callers use it before
// they change any guide state.
Prepared Refuse(const std::string& reason) {
  Debug::Log(reason);
  return Prepared::None;
}

// Ways to point.

// A panel or a tip will offer the target.
Prepared WaitsForTarget(int delay = 0) {
  Guide::DelayTime = delay;
  return Prepared::Success;
}

// Gives AllReady where WaitsForTarget() gives Success: no panel or tip has to offer anything more,
// and only the delay is left.
Prepared ShowsAfter(int delay) {
  Guide::DelayTime = delay;
  return Prepared::AllReady;
}

// The item's tip will offer the target.
Prepared QuietTarget(const Ref<MapItemBase>& item) {
  if (!item) return Prepared::None;

  // Sets no delay, arrow or press handling. A caller that needs a delay sets DelayTime itself, as
  // TapPartnerHome() does.
  Guide::FixCamera = true;
  Guide::GuideSpriteID = item->MsInfo()->SpriteId();
  return Prepared::Success;
}

void LookAt(const Ref<MapItemBase>& item, Vec2 cameraOffset) {
  Guide::attachFocusPos(item);
  Guide::CameraOffst = cameraOffset;
}

Prepared SceneTarget(const Ref<MapItemBase>& item, Vec2 cameraOffset = Vec2(0)) {
  // Tested before anything is set, so a missing item leaves the guide's shared state untouched.
  if (!item) return Prepared::None;

  // Its Success is dropped on purpose: with the arrow and the press handling set below, the target
  // is complete and the result is AllReady.
  QuietTarget(item);
  LookAt(item, cameraOffset);
  Guide::ArrowFollow = true;
  Guide::ArrowFollower = item;
  Guide::SetNewHandPassEventType(NewHandPassEventType::Down2Click);
  Guide::IsSceneObj = true;
  return Prepared::AllReady;
}

Prepared ButtonTarget(const SmallStep& at, Vec3 worldPos, const Handle<Node>& button) {
  // The button's world position is converted to the tutorial's own coordinates before it is
  // registered under the small step. The button itself is handed over separately, to take the
  // press.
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

  // An item with the right tag but of another type comes out empty here and is logged as missing,
  // so callers test only for null.
  Ref<T> item = NewHandTargets::Scene().FindItemByTag(row->getTargetTag(), type).template As<T>();
  if (!item) Debug::Log(Format("没找到Tag=={0}{1}", row->getTargetTag(), word));
  return item;
}

Ref<MapItemNormalResource> FindResource(const SmallStep& at) {
  return FindTagged<MapItemNormalResource>(at, MSpriteType::MapRes, "树干！！！");
}

Prepared TapResource(const SmallStep& at) {
  const Ref<MapItemNormalResource> resource = FindResource(at);
  // Only the blinking needs this test, as SceneTarget() turns a missing resource into None.
  if (resource) resource->SetBlink();
  return SceneTarget(resource);
}

Prepared TapBoard(const SmallStep& at) {
  // Looked up as a plain MapItemBase, because the ruined board of the first small step need not be
  // a MapItemOrderBoard yet. IsBoardRepaired() is what tells the two apart.
  return SceneTarget(FindTagged<MapItemBase>(at, MSpriteType::Building, "订单板！！！"));
}

Prepared TapField(MapItemState state, Vec2 view) {
  const Ref<MapItemPlant> field = GameManager::GetSceneModule().FindGuidePlant(state);
  if (!field) return Prepared::None;

  // Panels are hidden for the harvest only, and after the field is found, so a step that cannot
  // run leaves the screen as it is.
  if (state == MapItemState::Plant_Ripe) HidePanels();
  Light(*field);
  return SceneTarget(field, view);
}

Prepared StrokeFields(MapItemState state, Vec2 view) {
  const Ref<MapItemPlant> field = GameManager::GetSceneModule().FindGuidePlant(state);
  // The camera is aimed as in TapField(), but no arrow is set and the result is Success, since the
  // tip that the tap opened offers the target. QuietTarget() answers None for a missing field, so
  // only the camera needs the test.
  if (field) LookAt(field, view);
  return QuietTarget(field);
}

Prepared TapMissionButton(const SmallStep& at) {
  // Both the first and the last mission step point at this button, so the position is registered
  // under the pair that is passed in.
  return ButtonTarget(at, UIData().MissionPos, UIData().MissionBtnObj);
}

Ref<MapItemWorkerHouse> FindHouse() {
  // The tag comes from the row of kTapHouse whichever small step asks, so the later explanations
  // stay on the house that the player tapped.
  return FindTagged<MapItemWorkerHouse>(HouseLesson::kTapHouse, MSpriteType::Building, "房子！！！");
}

template <class T>
bool SceneHas() {
  return !NewHandTargets::Scene().FindBuildingByType<T>().empty();
}

Prepared TapPartnerHome(bool hidesPanels) {
  const int buildingId = Options::GetIntOption(OptionId::OP_PARTNER_BUILDING_ID, 0);
  const Ref<MapItemBase> home = NewHandTargets::Building(buildingId);
  if (!home) {
    Debug::LogError(Format("伙伴引导，但是没找到伙伴建筑，ID={0}", buildingId));
    return Prepared::None;
  }
  // A building in the fog is refused like a missing one. Both tests come before the panels are
  // hidden.
  if (home->MsInfo()->IsInFog()) {
    Debug::LogError("伙伴引导，找到了伙伴建筑，但是它在迷雾里，无法继续引导！！");
    return Prepared::None;
  }

  if (hidesPanels) HidePanels();
  // SceneTarget() leaves DelayTime alone, so the delay set here still holds when it returns.
  Guide::DelayTime = kCameraDelay;
  return SceneTarget(home, kHomeView);
}

Prepared OpenChart(const SmallStep& at) {
  HidePanels();
  return ButtonTarget(at, UIData().SwitchMapPos, UIData().SwitchMapBtnObj);
}

// The preparation of each small step, in the order of the steps. Those that only wait are told by the panel or the
// map item that the step before opened when their target is ready.

Prepared DefalutSuccessPrepare() {
  // Shared by the small steps that need neither a delay nor a lookup, such as repairing the board
  // or delivering the order.
  return WaitsForTarget();
}

// Clearing the first two trees.

Prepared ClearNewHandPrepare1() {
  return TapResource(ClearingLesson::kSelectFirstTree);
}

Prepared ClearNewHandPrepare2() {
  // The tree is found again by the tag of this small step's own row, and not carried over from the
  // step before.
  return QuietTarget(FindResource(ClearingLesson::kClearFirstTree));
}

Prepared ClearNewHand2Prepare1() {
  return TapResource(ClearingLesson::kSelectSecondTree);
}

Prepared ClearNewHand2Prepare2() {
  return QuietTarget(FindResource(ClearingLesson::kClearSecondTree));
}

// The order board.

Prepared RepairOrderNewHandPrepare1() {
  return TapBoard(RepairLesson::kOpenRuinedBoard);
}

Prepared RepairOrderNewHandPrepare3() {
  return TapBoard(RepairLesson::kOpenBoard);
}

// Fields.

Prepared PlantNewHandPrepare1() {
  return TapField(MapItemState::Plant_Ripe, kHarvestView);
}

Prepared PlantNewHandPrepare2() {
  // Uses the same state and view as the tap before it, so the camera keeps its aim while the
  // player harvests.
  return StrokeFields(MapItemState::Plant_Ripe, kHarvestView);
}

Prepared PlantNewHandPrepare3() {
  return TapField(MapItemState::Idle, kSowingView);
}

Prepared PlantNewHandPrepare4() {
  return StrokeFields(MapItemState::Idle, kSowingView);
}

Prepared PlantNewHandPrepare5() {
  return TapBoard(PlantingLesson::kTapBoard);
}

Prepared PlantNewHandPrepare7() {
  return WaitsForTarget();
}

// Missions.

Prepared MissionNewHandPrepare1() {
  // The planting lesson can hand over to this small step without asking either question, so both
  // are tested here. MissionSmallStep() opens the function and asks the second one beforehand.
  if (!GameManager::GetFunctionOpen(FunctionType::Mission)) return Refuse("任务未开启！！");
  if (!GameManager::GetMissionModule().CheckCanGuideMission()) return Refuse("任务引导不符合条件！！");

  HidePanels();
  return TapMissionButton(MissionLesson::kOpenMissions);
}

Prepared MissionNewHandPrepare2() {
  return WaitsForTarget(kPanelDelay);
}

Prepared MissionNewHandPrepare3() {
  return ShowsAfter(kPanelDelay);
}

Prepared MissionNewHandPrepare4() {
  // No item is looked up here: a point at (0, 150) is registered in its place, and the sprite id
  // follows from MissionOnShowHandler4() when the step shows. IsSceneObj marks the press as one
  // for the scene.
  Guide::FixCamera = true;
  Guide::DelayTime = kCameraDelay;
  Guide::RegisterPos(MissionLesson::kClearFound, kFoundTipPos.x, kFoundTipPos.y);
  Guide::SetNewHandPassEventType(NewHandPassEventType::Down2Click);
  Guide::IsSceneObj = true;
  return Prepared::AllReady;
}

void MissionOnShowHandler4() {
  Guide::FixCamera = true;
  // Read when the step shows and not when it is prepared, so that it is the sprite found by then.
  Guide::GuideSpriteID = GetWayMoudule::Get().CurFindSpriteSpriteID();
  Debug::Log(Format("找到的ID=={0}", Guide::GuideSpriteID));
}

Prepared MissionNewHandPrepare5() {
  // Points at the mission button once more, without the conditions of the first small step,
  // because MissionSmallStep() sends players here when there is no mission to guide.
  return TapMissionButton(MissionLesson::kLast);
}

// Machines.

Prepared ProduceNewHandPrepare1() {
  // Any building with the tag will do, whatever its type. It is hidden behind no panel and lit
  // before SceneTarget() points at it.
  const auto machine = FindTagged<MapItemBase>(ProduceLesson::kTapMachine, MSpriteType::Building, "花艺房！！！");
  if (!machine) return Prepared::None;

  HidePanels();
  Light(*machine);
  return SceneTarget(machine);
}

Prepared ProduceNewHandPrepare2() {
  return WaitsForTarget();
}

Prepared ProduceNewHandPrepare3() {
  return ShowsAfter(kPanelDelay);
}

// The market: a home, an animal, its feeder.

Prepared MarketNewHandPrepare1() {
  // The lesson has the player place the first home, so one that stands there already ends it here,
  // before the panels are hidden.
  if (SceneHas<MapItemAnimalHome>()) return Refuse("玩家触发市场引导的时候，场景中已经有了动物窝了！！！");

  HidePanels();
  return ButtonTarget(MarketLesson::kOpenForHome, UIData().MarketPos, UIData().MarketBtnObj);
}

Prepared MarketNewHandPrepare2() {
  return WaitsForTarget(kPanelDelay);
}

Prepared MarketNewHandPrepare3() {
  return WaitsForTarget(kPanelDelay);
}

Prepared MarketNewHandPrepare4() {
  // An animal or an animal statue in the scene refuses the step, each with its own message in the
  // log.
  if (SceneHas<MapItemAnimal>()) return Refuse("玩家触发市场引导的时候，场景中已经有了动物了！！！");
  if (SceneHas<MapItemAnimalStatue>()) return Refuse("玩家触发市场引导的时候，场景中已经有了动物雕像了！！！");
  return ButtonTarget(MarketLesson::kOpenForAnimal, UIData().MarketPos, UIData().MarketBtnObj);
}

Prepared MarketNewHandPrepare5() {
  return WaitsForTarget(kPanelDelay);
}

Prepared MarketNewHandPrepare6() {
  // Returns AllReady, unlike the dragging of the home and the feeder, so this step shows after the
  // delay without waiting for a panel to offer its target.
  return ShowsAfter(kPanelDelay);
}

Prepared MarketNewHandPrepare7() {
  return WaitsForTarget(kPanelDelay);
}

Prepared MarketNewHandPrepare8() {
  // Found through the option and not by a row's tag, as in MarketSmallStep(), so resuming and
  // preparing agree on which home is meant.
  const auto home = NewHandTargets::OptionBuilding(OptionId::OP_NEWHAND_ANIMAL_HOME_ID).As<MapItemAnimalHome>();
  return home ? SceneTarget(home, kHomeView) : Refuse("没找到鸡窝！！！！！");
}

Prepared MarketNewHandPrepare9() {
  return WaitsForTarget(kPanelDelay);
}

Prepared MarketNewHandPrepare10() {
  return WaitsForTarget(kPanelDelay);
}

Prepared MarketNewHandPrepare11() {
  const Ref<MapItemCattle> animal = NewHandTargets::Animal();
  if (!animal) return Refuse("没找到小鸡！！！！！");

  // Has to come before SceneTarget(), so that the camera and the arrow are attached to the animal
  // where it ends up.
  NewHandTargets::BringBackIntoSight(*animal);
  return SceneTarget(animal);
}

// The press goes to the tip over the animal.
Prepared MarketNewHandPrepare13() {
  // Repeats the whole preparation of the tap, because a resumed lesson can jump from 11 to 13 and
  // arrive here first.
  if (MarketNewHandPrepare11() == Prepared::None) return Prepared::None;

  // Takes back what SceneTarget() set for a press in the scene. Success in place of AllReady then
  // leaves the target to the tip.
  Guide::IsSceneObj = false;
  return Prepared::Success;
}

// Workers.

Prepared HouseNewHandPrepare1() {
  const Ref<MapItemWorkerHouse> house = FindHouse();
  // Panels are hidden only when the house is there. A missing house still reaches SceneTarget(),
  // which gives None.
  if (house) HidePanels();
  return SceneTarget(house);
}

Prepared HouseNewHandPrepare2() {
  return QuietTarget(FindHouse());
}

Prepared HouseNewHandPrepare3() {
  // QuietTarget() is called for what it sets, and its Success becomes AllReady after the delay.
  // Only a missing house stops the step.
  return QuietTarget(FindHouse()) == Prepared::None ? Prepared::None : ShowsAfter(kPanelDelay);
}

// Travel, special orders and bombs.

Prepared SwitchMapNewHandPrepare1() {
  return OpenChart(TravelLesson::kOpenChart);
}

Prepared SwitchMapNewHandPrepare2() {
  return WaitsForTarget(kChartDelay);
}

Prepared SpOrderNewHandPrepare1() {
  return ShowsAfter(kPanelDelay);
}

Prepared SpOrderNewHandPrepare2() {
  return ShowsAfter(kPanelDelay);
}

Prepared BombNewHandPrepare1() {
  // The same number serves as the sprite to guide to and as the unique id by which the bomb is
  // looked up for the camera.
  const int spriteId = UIData().BombGuideBomb;
  Guide::FixCamera = true;
  Guide::DelayTime = kBombDelay;
  Guide::GuideSpriteID = spriteId;
  LookAt(NewHandTargets::Scene().FindItemByUniqueID(spriteId, MSpriteType::Building).As<MapItemResBomb>(), Vec2(0));
  return Prepared::Success;
}

// Companions.

Prepared PartnerNewHandPrepare1() {
  return TapPartnerHome(/*hidesPanels=*/true);
}

Prepared PartnerNewHandPrepare2() {
  return WaitsForTarget();
}

Prepared PartnerNewHandPrepare3() {
  return WaitsForTarget();
}

Prepared PartnerNewHandPrepare4() {
  // Leaves the panels as they are, unlike the first visit to the home, but refuses a missing or
  // fogged building in the same way.
  return TapPartnerHome(/*hidesPanels=*/false);
}

Prepared PartnerNewHandPrepare5() {
  return WaitsForTarget();
}

Prepared PartnerNewHandPrepare6() {
  // Asks for the main player without creating or showing one, so a scene without the player gives
  // None instead of a new character.
  const auto player = NewHandTargets::Scene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false);
  if (!player) {
    Debug::LogError("伙伴引导，没有主角！！！！");
    return Prepared::None;
  }

  // Attached directly and not through LookAt(), so CameraOffst keeps the value it had.
  Guide::attachFocusPos(player);
  Guide::FixCamera = true;
  return ShowsAfter(kCameraDelay);
}

// Maps open for a time.

Prepared LimitMapNewHandPrepare1() {
  return OpenChart(TimeLimitLesson::kOpenChart);
}

// Reminders that panels queue.

Prepared ExchangeNewHandPrepare1() {
  return WaitsForTarget();
}

Prepared ProduceAssNewHandPrepare1() {
  return WaitsForTarget();
}

Prepared PlantAssNewHandPrepare1() {
  // The reminder makes sense only while the building last clicked is a field. Anything else, or
  // nothing, gives None.
  if (!UIData().CurClickBuildingInfo.As<MapItemPlant>()) return Prepared::None;
  return ShowsAfter(kCropRowDelay);
}

Prepared PhyAssNewHandPrepare1() {
  return ShowsAfter(0);
}

// Each preparation is registered under the name of its small step, which the content build checks against the
// tutorial table.
struct Registration {
  // A reference, so the lists below take no copies of the constants, which live as long as the
  // program does.
  const NamedSmallStep& at;
  Prepared (*preparation)();
};

void Register(std::initializer_list<Registration> registrations) {
  for (const Registration& registration : registrations) {
    // The step and small step together are the key under which the guide finds the preparation. A
    // small step that is added needs its entry in one of the lists below to get one.
    Guide::RegisterPrepareFunc(registration.at.step, registration.at.smallStep, Preparation(registration.preparation));
  }
}

void RegisterOpeningSteps() {
  Register({
      {ClearingLesson::kSelectFirstTree, ClearNewHandPrepare1},
      {ClearingLesson::kClearFirstTree, ClearNewHandPrepare2},
      {ClearingLesson::kSelectSecondTree, ClearNewHand2Prepare1},
      {ClearingLesson::kClearSecondTree, ClearNewHand2Prepare2},
  });
  Register({
      {RepairLesson::kOpenRuinedBoard, RepairOrderNewHandPrepare1},
      {RepairLesson::kRepairBoard, DefalutSuccessPrepare},
      {RepairLesson::kOpenBoard, RepairOrderNewHandPrepare3},
      {RepairLesson::kFindMaterial, DefalutSuccessPrepare},
  });
  Register({
      {PlantingLesson::kTapRipeField, PlantNewHandPrepare1},
      {PlantingLesson::kHarvest, PlantNewHandPrepare2},
      {PlantingLesson::kTapEmptyField, PlantNewHandPrepare3},
      {PlantingLesson::kSow, PlantNewHandPrepare4},
      {PlantingLesson::kTapBoard, PlantNewHandPrepare5},
      {PlantingLesson::kDeliver, DefalutSuccessPrepare},
      {PlantingLesson::kLevelUp, PlantNewHandPrepare7},
  });
  Register({
      {MissionLesson::kOpenMissions, MissionNewHandPrepare1},
      {MissionLesson::kUnfold, MissionNewHandPrepare2},
      {MissionLesson::kAskTheWay, MissionNewHandPrepare3},
      {MissionLesson::kClearFound, MissionNewHandPrepare4},
      {MissionLesson::kLast, MissionNewHandPrepare5},
  });
  // The only small step here with a handler for its showing, since its sprite id is not taken
  // during preparation.
  Guide::RegisterOnShowFunc(MissionLesson::kClearFound, MissionOnShowHandler4);
}

void RegisterLaterSteps() {
  Register({
      {ProduceLesson::kTapMachine, ProduceNewHandPrepare1},
      {ProduceLesson::kDragRecipe, ProduceNewHandPrepare2},
      {ProduceLesson::kSpeedUp, ProduceNewHandPrepare3},
  });
  Register({
      {MarketLesson::kOpenForHome, MarketNewHandPrepare1},
      {MarketLesson::kDragHome, MarketNewHandPrepare2},
      {MarketLesson::kPlaceHome, MarketNewHandPrepare3},
      {MarketLesson::kOpenForAnimal, MarketNewHandPrepare4},
      {MarketLesson::kOpenAnimalTab, MarketNewHandPrepare5},
      {MarketLesson::kDragAnimal, MarketNewHandPrepare6},
      {MarketLesson::kPlaceAnimal, MarketNewHandPrepare7},
      {MarketLesson::kTapHome, MarketNewHandPrepare8},
      {MarketLesson::kDragFeeder, MarketNewHandPrepare9},
      {MarketLesson::kPlaceFeeder, MarketNewHandPrepare10},
      {MarketLesson::kTapAnimal, MarketNewHandPrepare11},
      {MarketLesson::kSpeedUpAnimal, DefalutSuccessPrepare},
      {MarketLesson::kGather, MarketNewHandPrepare13},
  });
  Register({
      {HouseLesson::kTapHouse, HouseNewHandPrepare1},
      {HouseLesson::kExplainWorkers, HouseNewHandPrepare2},
      {HouseLesson::kExplainMoreWorkers, HouseNewHandPrepare3},
  });
  Register({
      {TravelLesson::kOpenChart, SwitchMapNewHandPrepare1},
      {TravelLesson::kPickScene, SwitchMapNewHandPrepare2},
      {SpecialOrderLesson::kExplainOrder, SpOrderNewHandPrepare1},
      {SpecialOrderLesson::kExplainChest, SpOrderNewHandPrepare2},
      {BombLesson::kLightBomb, BombNewHandPrepare1},
  });
  Register({
      {PartnerLesson::kTapHome, PartnerNewHandPrepare1},
      {PartnerLesson::kInvite, PartnerNewHandPrepare2},
      {PartnerLesson::kGreet, PartnerNewHandPrepare3},
      {PartnerLesson::kReopenHome, PartnerNewHandPrepare4},
      {PartnerLesson::kFollow, PartnerNewHandPrepare5},
      {PartnerLesson::kMeet, PartnerNewHandPrepare6},
  });
  Register({
      {TimeLimitLesson::kOpenChart, LimitMapNewHandPrepare1},
      {TimeLimitLesson::kPickScene, DefalutSuccessPrepare},
      {Reminder::kExchange, ExchangeNewHandPrepare1},
      {Reminder::kProduce, ProduceAssNewHandPrepare1},
      {Reminder::kPlanting, PlantAssNewHandPrepare1},
      {Reminder::kStrength, PhyAssNewHandPrepare1},
  });
}

}  // namespace

// Hands the guide its table of preparations, so it has to run before the first small step is
// prepared. The two calls name different small steps, so their order does not matter.
void SceneModule::RegisterPrepareFunc() {
  RegisterOpeningSteps();
  RegisterLaterSteps();
}

}  // namespace Tessel
