/*
 * Puts a companion on the map and drives it through an AI object, which is made in OnInit and let
 * go in OnDisPose. The AI is stopped around setup and editing, and is resumed by the import, by
 * the end of an edit or by a command. The item's state decides which of its two bubbles shows:
 * SetBubble changes the state and has both tips refreshed, and CheckTipShow answers from that
 * state.
 */
#include "game/events/partner/MapItemPartnerAnimal.h"

#include "game/behaviour/animals/PartnerAI.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/events/CompanionEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/world/GameWorld.h"
#include "game/world/tips/SceneTipType.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemPartnerAnimal> kKind{MapBuildingType::PartnerAnimal};

constexpr int kLastOpenAccessTag = 1;

}  // namespace

MapItemPartnerAnimal::MapItemPartnerAnimal(int id) : MapItemBuilding(id) {
  _frameActive = true;
}

int MapItemPartnerAnimal::StatueID() const {
  return _mapBuildingData->getDurabilityID(0);
}

Ref<IMapItemEvent> MapItemPartnerAnimal::_initEvent() {
  return MakeRef<MapItemEventPartnerAnimal>(*this);
}

void MapItemPartnerAnimal::OnInit() {
  // A repeated call keeps the AI there is; a second one would replace the first without disposing
  // it.
  if (_ai) return;

  MMapInfo& map = *GameWorld::GetIns().MapData();
  if (_msInfo->Is3DModel()) {
    _ai = MakeRef<Partner3DAI>(*this, map);
  } else {
    _ai = MakeRef<PartnerAI>(*this, map);
  }
  // A new AI is held idle and paused until something resumes it.
  StopAI();

  // The record may remember a bubble that has since been collected on another island.
  SetState(MapItemState::Idle);
}

void MapItemPartnerAnimal::AfterImportData() {
  MapItemBuilding::AfterImportData();
  // Stopped first, since only a block that exists and has an access tag of 1 or less gets the
  // companion going again.
  StopAI();

  const GridIndex at = MGridInfo::BlockOf({_msInfo->RowIndex(), _msInfo->ColIndex()});
  const Ref<MGridBlock> block = GameWorld::GetIns().MapData()->LogicGrid()->getBlock(at.Row, at.Col);
  if (block && block->AccessTag() <= kLastOpenAccessTag) ResumeAnimal();
}

void MapItemPartnerAnimal::OnFirstAddToScene() {
  MapItemBuilding::OnFirstAddToScene();
  _firstAddToScene = true;
  PlayVoice();
}

void MapItemPartnerAnimal::onFrameUpdate(int64_t currentTime, int delta) {
  if (_ai) _ai->onFrameUpdate(currentTime, delta);
}

void MapItemPartnerAnimal::OnDisPose() {
  // The member is cleared before the AI is disposed, so calls that come back here meanwhile find
  // no AI.
  if (const auto ai = std::exchange(_ai, nullptr)) ai->dispose();
  MapItemBuilding::OnDisPose();
}

void MapItemPartnerAnimal::OnOtherBuildingPress(MapItemBase& other) {
  MapItemBuilding::OnOtherBuildingPress(other);
  if (!_ai) return;

  // A press on another building breaks off the mission under way before the companion is made to
  // move.
  _ai->forceStopMission();
  _ai->forceMoving();
}

void MapItemPartnerAnimal::asyncEndEditing() {
  MapItemBuilding::asyncEndEditing();
  // Taken before the check for an AI, so the first edit to end uses up the flag even when there is
  // none.
  const bool isNew = std::exchange(_firstAddToScene, false);
  if (!_ai) return;

  // The AI starts over from idle after the edit. Only a newly added companion is made to move at
  // once.
  StopAI();
  _ai->resume();
  if (isNew) _ai->forceMoving();
}

void MapItemPartnerAnimal::SetShown(bool shown) {
  if (!_msInfo) return;

  _msInfo->SetVisibleInStroy(shown);
  _msInfo->SetVisible(shown);
}

void MapItemPartnerAnimal::Command(std::string_view command, int p1, int p2) {
  if (!_ai) return;

  // The AI may still be paused from an earlier stop, so it is resumed before the command is
  // posted.
  _ai->resume();
  _ai->PostCommand(command, p1, p2);
}

void MapItemPartnerAnimal::StopAI() {
  // Unlike PauseAnimal alone, this also ends the mission under way.
  if (_ai) _ai->forceStopMission();
  PauseAnimal();
}

void MapItemPartnerAnimal::PauseAnimal() {
  if (!_ai) return;

  // Idle comes before the pause, so that the AI is paused at rest and not in the middle of an
  // action.
  _ai->forceIdle();
  _ai->pause();
}

void MapItemPartnerAnimal::ResumeAnimal() {
  if (_ai) _ai->resume();
}

void MapItemPartnerAnimal::PlayAssistantAnim(const std::string& state) {
  if (_msInfo) _msInfo->SetBuildingState(state, /*force=*/false);
}

void MapItemPartnerAnimal::PlayVoice() const {
  // Companion 12 plays sound 1201.
  GameManager::PlaySoundByID(ID() * 100 + 1);
}

void MapItemPartnerAnimal::movingNotify(bool /*moved*/) {
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_ANIMAL_MOVE, 0, this);
}

void MapItemPartnerAnimal::ShowProductTips(Ref<SuperItem> item) {
  // Set before the bubble is shown, which takes its picture from IconItem.
  _iconItem = std::move(item);
  SetBubble(MapItemState::Partner_Product);
}

void MapItemPartnerAnimal::SetBubble(MapItemState state) {
  SetState(state);
  RefreshBubbles();
}

void MapItemPartnerAnimal::RefreshBubbles() {
  // Both are refreshed at each change, so the bubble that no longer fits the state goes as the
  // other comes.
  RefreshTip(SceneTipType::PartnerInteractive);
  RefreshTip(SceneTipType::PartnerProduct);
}

void MapItemPartnerAnimal::OnAITelport() {
  // A jump changes where the bubbles belong but not which one shows, so only their positions are
  // updated.
  SceneTipsManager::RefreshTipPos(SceneTipType::PartnerInteractive, this);
  SceneTipsManager::RefreshTipPos(SceneTipType::PartnerProduct, this);
}

bool MapItemPartnerAnimal::CheckTipShow(SceneTipType tipType) {
  // One state value backs both answers, so the two bubbles cannot be due together. Other tips are
  // left to the base class.
  switch (tipType) {
    case SceneTipType::PartnerInteractive: return State() == MapItemState::Partner_Interactive;
    case SceneTipType::PartnerProduct: return State() == MapItemState::Partner_Product;
    default: return MapItemBuilding::CheckTipShow(tipType);
  }
}

}  // namespace Tessel
