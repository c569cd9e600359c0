/*
 * Takes a restorable building on the map from the click that opens its repair panel to the moment
 * its successor stands in its place. The constructor creates the missions of the building's row,
 * and the stored index chooses the one that sets the level, the conditions and the successor.
 * AfterRepair starts a countdown that onFrameUpdate drives through two phases, the wait for the
 * panel and then the animation, before the swap. While _repairState is not None, clicks are
 * ignored and the building tip stays hidden. A building disposed of during a repair still
 * invalidates itself and announces its successor.
 */
#include "game/mapitems/repair/MapItemRepaireBuilding.h"

#include "engine/base/Log.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/missions/BuildingMissionInfo.h"
#include "game/missions/MissionFactory.h"
#include "game/missions/MissionModule.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/Mission.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"
#include "game/ui/tips/CommonHintItemLogic.h"
#include "game/world/GameWorld.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {
namespace {

// CheckTipShow and the panel's button text later tell these three types apart through FuncType.
const BuildingKind<MapItemRepaireBuilding> kKind{MapBuildingType::Build, MapBuildingType::Apply,
                                                 MapBuildingType::Repair};

// Milliseconds: for the panel to close, and for the repair of a building without an animation of its own.
constexpr int kPanelCloseTime = 330;
constexpr int kDefaultRepairTime = 800;

// Met only where the content names a mission that it does not have.
constexpr int kMissingMissionText = 230095;
constexpr int kRepairMarkerTime = 3500;
constexpr int kFramesOutOfFog = 4;
// The repair sound is the Sound row of the successor's static id with this digit appended.
constexpr int kRepairSoundDigit = 4;
constexpr int kLevelNeededText = 1017;

// Turns a click into one of three answers: the repair panel, a hint with the level still needed,
// or only a log entry while a repair is running or when no mission is bound.
class MapItemEventRepairBuilding : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override { OnClickLogic(); }

  void OnClickLogic() {
    const auto site = ItemAs<MapItemRepaireBuilding>();
    if (site->CurRepairState() != RepairState::None) return Debug::Log("建筑正在播放动画！！");

    if (site->CanRepair()) {
      // Index() gives 0 when there is no repair data, so a negative value also proves that the
      // data is there for SetIndex to write to.
      if (site->Index() < 0) site->SetIndex(0);
      UICollection::GetIns().OpenUI(UIPanel::RepaireBuilding, /*anim=*/true);
    } else if (const auto mission = site->CurBuildingMission()) {
      // CanRepair fails for a missing mission or for too low a level. With a mission present only
      // the level can be the cause, so the hint names it.
      const std::string text = Localization::Get(kLevelNeededText, mission->UnlockLevel());
      _hint = GameManager::ShowCommonHint(_hint, site, text);
    } else {
      Debug::LogError(Format("绑定任务为NULL，建筑ID=={0}", site->ID()));
    }
  }

  Handle<CommonHintItemLogic> _hint;
};

}  // namespace

Ref<IMapItemEvent> MapItemRepaireBuilding::_initEvent() {
  return MakeRef<MapItemEventRepairBuilding>(*this);
}

// Stricter than IsMapItem, which looks at the type alone: the static data must also have a row
// with this id in the table that belongs to the type.
bool MapItemRepaireBuilding::Successor::HasRow() const {
  if (type == MSpriteType::MapRes) return static_cast<bool>(StaticDataFactory::findMapResource(id));
  return type == MSpriteType::Building && StaticDataFactory::findMapBuilding(id);
}

MapItemRepaireBuilding::MapItemRepaireBuilding(int id) : MapItemBuilding(id) {
  _frameActive = true;
  if (!_mapBuildingData) return;

  const std::vector<int>& missionIds = _mapBuildingData->getCompleteTaskID();
  // A row whose only mission id is below 1, such as {0}, counts as having no mission, and the list
  // stays empty.
  if (missionIds.size() == 1 && missionIds.front() < 1) return;

  for (const int missionId : missionIds) {
    // The slot is added before the lookup, so an unknown id leaves an empty entry and later
    // missions keep their positions. With ids {11, 12, 13} and no row for 12, mission 13 is still
    // at index 2, where Index() expects it.
    Ref<BuildingMissionInfo>& mission = _buildingMissions.emplace_back();
    if (StaticDataFactory::findMission(missionId)) {
      const int uniqueId = GameManager::GetMissionModule().NewBuildingMissionUniqueID();
      mission = MissionFactory::CreateMission(missionId, uniqueId).As<BuildingMissionInfo>();
    } else {
      GameManager::ShowMessageBox(Localization::Get(kMissingMissionText, id, missionId), "", "", {});
    }
  }
}

void MapItemRepaireBuilding::OnInitData() {
  MapItemBuilding::OnInitData();
  // A typed view of the base class's data. Index() copes with its absence by answering 0, whereas
  // SetIndex needs it.
  _repairData = _data.As<MapItemDataRepairBuilding>();
}

void MapItemRepaireBuilding::OnInit() {
  RefreshBuildingTip();
  // CheckTipShow depends on the player's level and on whether the mission's conditions are met, so
  // the tip is judged again whenever items, level or mission state change.
  RefreshTipOn({GameEvents::EVENT_UPDATE_ITEM, GameEvents::EVENT_UPDATE_LEVEL, GameEvents::EVENT_MISSION_STATE_CHANGE},
               SceneTipType::BuildingTip);
}

// The successor's record exists already, so the next visit shows it.
void MapItemRepaireBuilding::OnDisPose() {
  // The exchange clears the state and tells in one step whether a repair was under way. If so, the
  // countdown will not get as far as AfterRepairAnim, and its invalidation and broadcast are done
  // here instead.
  if (std::exchange(_repairState, RepairState::None) != RepairState::None) {
    setValid(false);
    SendBroadCast();
  }
  MapItemBuilding::OnDisPose();
}

Ref<BuildingMissionInfo> MapItemRepaireBuilding::CurBuildingMission() const {
  // An index past the end falls back to the first mission: with two missions, index 3 gives
  // mission 0.
  return ElementOr(_buildingMissions, Index(), ElementOr(_buildingMissions, 0));
}

int MapItemRepaireBuilding::Index() const {
  return _repairData ? _repairData->Index() : 0;
}

void MapItemRepaireBuilding::SetIndex(int index) {
  _repairData->SetIndex(index);
}

MapItemRepaireBuilding::Successor MapItemRepaireBuilding::GetSuccessor() const {
  const auto mission = CurBuildingMission();
  if (!mission) return {};

  for (const Ref<SuperItem>& reward : mission->AllReward()) {
    // For a reward of this kind ID() holds the sprite type and Cnt() the row id, not an amount.
    // The first such reward wins.
    if (reward->RewardType() == MissionRewardType::MapRes)
      return {static_cast<MSpriteType>(reward->ID()), reward->Cnt()};
  }
  return {};
}

// Checks the level only. Whether the conditions are met is a separate question, asked through the
// mission's IsComplete.
bool MapItemRepaireBuilding::CanRepair() const {
  const auto mission = CurBuildingMission();
  return mission && GameManager::Level() >= mission->UnlockLevel();
}

void MapItemRepaireBuilding::RefreshBuildingTip() {
  RefreshTip(SceneTipType::BuildingTip);
}

bool MapItemRepaireBuilding::CheckTipShow(SceneTipType tipType) {
  if (tipType != SceneTipType::BuildingTip) return MapItemBuilding::CheckTipShow(tipType);
  // CanRepair has to pass before the return below, because it is what proves that
  // CurBuildingMission() is not null there.
  if (!CanOperate() || _repairState != RepairState::None || !CanRepair()) return false;

  // Once the level is reached, a Build site shows its tip even with conditions open, an Apply site
  // only when they are all met, and a Repair site not at all.
  return FuncType() == MapBuildingType::Build ||
         (FuncType() == MapBuildingType::Apply && CurBuildingMission()->IsComplete());
}

void MapItemRepaireBuilding::OnFogStageChange(MSpriteState state) {
  if (state != MSpriteState::Visible) return;

  _needRefreshTip = true;
  _needRefreshTipLeft = kFramesOutOfFog;
}

// Starts the two-phase countdown. The new building's id is kept because the successor is added
// under it only after the animation.
void MapItemRepaireBuilding::AfterRepair(int newBuildingUID) {
  _newBuildingUID = newBuildingUID;
  _repairState = RepairState::WaitUIClose;
  _repairLeftTime = kPanelCloseTime;
  TraceRepair();
}

void MapItemRepaireBuilding::TraceRepair() const {
  const bool isLastStage = CurStage() >= TotalStage();
  BiParams params = BI::ApplyBiDic();
  params["purchase_type"] = static_cast<int64_t>(FuncType());
  params["purchase_id"] = int64_t{ID()};
  if (!isLastStage) {
    params["process_amount"] = int64_t{TotalStage()};
    params["process_id"] = int64_t{CurStage()};
  }
  BI::Instance().TraceEvent(isLastStage ? BIEvent::kBuildcomplete : BIEvent::kBuildbegin, params);
}

void MapItemRepaireBuilding::onFrameUpdate(int64_t /*currentTime*/, int delta) {
  if (_repairState != RepairState::None) {
    _repairLeftTime -= delta;
    // One countdown serves both phases: when the wait runs out PlayRepairAnim sets a new time, and
    // when that runs out the swap follows. With updates of 100 ms, the 330 ms wait goes 230, 130,
    // 30, -70 and ends on the fourth. The overrun is not carried into the animation.
    if (_repairLeftTime < 1) _repairState == RepairState::PlayAnim ? AfterRepairAnim() : PlayRepairAnim();
  }

  // The counter is lowered before the test, so a start value of 4 runs 3, 2, 1, 0, -1 and the tip
  // is refreshed on the fifth update.
  if (_needRefreshTip && --_needRefreshTipLeft < 0) {
    _needRefreshTip = false;
    RefreshBuildingTip();
  }
}

void MapItemRepaireBuilding::PlayRepairAnim() {
  // The digit is appended by arithmetic: a successor with id 1203 plays sound 12034.
  GameManager::PlaySoundByID(GetSuccessor().id * 10 + kRepairSoundDigit);
  _repairState = RepairState::PlayAnim;

  if (const float seconds = _msInfo->GetAniLength(BuildingLook::kFade); seconds > 0) {
    // The length comes in seconds and the countdown runs in milliseconds, so 1.25 becomes 1250.
    _repairLeftTime = FloorToInt(seconds * 1000);
    _msInfo->SetBuildingState(BuildingLook::kFade, /*force=*/false);
  } else {
    _repairLeftTime = kDefaultRepairTime;
    GameWorld::GetIns().Map()->addPointOut(PointType::Building_Repair, _msInfo.Get(), kRepairMarkerTime, /*delay=*/0,
                                           /*ignoreTime=*/false);
  }
  // The state is not None at this point, so CheckTipShow refuses and this refresh takes the tip
  // away.
  RefreshBuildingTip();
}

void MapItemRepaireBuilding::AfterRepairAnim() {
  // Cleared before setValid, so that if the building is disposed of from there, OnDisPose finds no
  // repair in progress and does not broadcast a second time.
  _repairState = RepairState::None;
  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  // Removing the old building and adding the new one fall within a single import. If the successor
  // has no row, the old building still goes and nothing replaces it.
  map->beginImportingData();
  setValid(false);
  if (const Successor successor = GetSuccessor(); successor.HasRow()) ShowSuccessor(successor);
  map->endImportingData();
}

void MapItemRepaireBuilding::ShowSuccessor(Successor successor) {
  const Ref<MapItemBase> item = AddSuccessor(successor.type, successor.id, _newBuildingUID, _msInfo->PropertyIndex());
  if (item) {
    // The next stage inherits the index, so it continues with the mission at the same position of
    // its own row. This comes before FirstAddToScene because the tip refreshed on the first add
    // reads the current mission.
    if (const auto nextStage = item.As<MapItemRepaireBuilding>()) nextStage->SetIndex(Index());
    item->FirstAddToScene();
    SendBroadCast();
  }
  if (successor.type != MSpriteType::Building) return;

  if (const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(_newBuildingUID)) Bounce(*sprite);
  // The panel takes its building from this field, which would otherwise still name the one just
  // removed.
  GameManager::GetUIDataModule().CurClickBuildingInfo = item.As<MapItemFunc>();
}

void MapItemRepaireBuilding::SendBroadCast() const {
  const Successor successor = GetSuccessor();
  if (!successor.HasRow()) return;

  // The event carries no data, so the id has to be stored before the broadcast for listeners to
  // read it.
  GameManager::GetUIDataModule().RepaireBuildingID = successor.id;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REPAIRE_BUILDING);
}

}  // namespace Tessel
