/*
 * Runs a map bomb from marking to blast. Out of the fog it goes to Bomb_Selected, where
 * ReFreshBombUI works out the targets and marks them. onBomb checks the price and LightFuse starts
 * a timer; when that ends, WaitForBomb passes targets and cost to CollectHelper, and AfterBomb
 * settles the outcome. _selectDict has to keep the same targets from lighting to blast, and
 * _isBooming holds off fog changes meanwhile.
 */
#include "game/inventory/bombs/MapItemResBomb.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/gathering/CollectHelper.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/mapitems/events/GatheringEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/rows/Bomb.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemResBomb> kKind{MapBuildingType::Bomb_Res};

constexpr int kFuseTime = 3000;  // Milliseconds.
constexpr int kMarkerTime = 5000;

}  // namespace

int MapItemResBomb::CostType() const {
  return _connectBomb ? _connectBomb->getCostType() : 0;
}

int MapItemResBomb::CostNum() const {
  return _connectBomb ? _connectBomb->getCostNum() : 0;
}

void MapItemResBomb::AfterImportData() {
  MapItemBuilding::AfterImportData();
  // The row has to be there before the state changes below, since ReFreshBombUI needs its power to
  // find the targets.
  _connectBomb = BombEx::GetBombByBuildingId(_msInfo->ResId());
  SetState(MapItemState::Idle);
  if (!_msInfo->IsInFog()) SetState(MapItemState::Bomb_Selected);
}

// A burning bomb keeps its targets, and one that has gone off stays gone.
void MapItemResBomb::OnFogStageChange(MSpriteState /*state*/) {
  if (!_isBooming) SetState(_msInfo->IsInFog() ? MapItemState::Idle : MapItemState::Bomb_Selected);
}

bool MapItemResBomb::SetState(MapItemState state) {
  // A change that the base class refuses leaves marks, tip and ignore list alone.
  if (!MapItemBuilding::SetState(state)) return false;

  if (state == MapItemState::Bomb_Selected) GameManager::GetUIDataModule().IgnoreSpriteList.push_back(UniqueID());
  ReFreshBombUI();
  return true;
}

void MapItemResBomb::ReFreshBombUI() {
  const bool isArmed = State() == MapItemState::Bomb_Selected;
  // The targets are worked out on arming alone. On leaving that state the old ones stay, so that
  // the marks come off the same resources and the blast can use them.
  if (isArmed && _connectBomb) {
    _selectDict = MapMoudle::Get().GetBombIds({_msInfo->ColIndex(), _msInfo->RowIndex()}, _connectBomb->getPower());
  }
  HandlerSelectEffect(isArmed);
  RefreshTip(SceneTipType::BombItem);
}

void MapItemResBomb::HandlerSelectEffect(bool show) const {
  const Handle<MMapView> view = GameWorld::GetIns().Map();
  for (const auto& [spriteId, durability] : _selectDict) {
    // Targets are kept by id and looked up afresh, so those that no longer exist are skipped.
    const Ref<MapItemBase> target = _sceneInfo->FindItemByUniqueID(spriteId, MSpriteType::MapRes);
    const Ref<MSpriteInfo> sprite = target ? target->MsInfo() : nullptr;
    if (!sprite || !view) continue;

    if (show) {
      sprite->SetResTweenEffect(EffectType::Color, /*time=*/0.7f, /*rate=*/0.7f, /*loop=*/-1, /*start=*/0.5f);
      view->addPointOut(PointType::BombSelected, sprite.Get(), /*lastTime=*/0, /*delay=*/0, /*ignoreTime=*/true);
    } else {
      sprite->SetResTweenEffect(EffectType::ClearColor, /*time=*/0, /*rate=*/0.5f, /*loop=*/1, /*start=*/1);
      view->HideOnePoint(PointType::BombSelected, sprite.Get());
    }
  }
}

void MapItemResBomb::onBomb() {
  if (_sceneInfo->CurIsBombing()) return;

  if (State() == MapItemState::Bomb_Selected) {
    const bool isFree = NewHandManager::IsGuideClick;
    // Fixed at lighting and used when the fuse ends, so the bomb stays free even if the guide
    // click is over by then. With 0 needed, the check below passes for an empty stock.
    _costID = isFree ? 0 : CostType();
    _costNum = isFree ? 0 : CostNum();
    // Returning here leaves the bomb armed and the lesson open.
    if (GameManager::GetItemCnt(_costID) < _costNum) return GameManager::ShowBuyDiamond(/*isClick=*/false);

    LightFuse();
  }
  if (NewHandManager::CheckCurStep(BombLesson::kLightBomb)) NewHandManager::CurGuideComplete(false);
}

void MapItemResBomb::LightFuse() {
  _msInfo->SetBuildingState(BuildingLook::kWork, /*force=*/false);
  // Leaving Bomb_Selected takes off the marks but keeps _selectDict, which is read again below and
  // after the fuse.
  SetState(MapItemState::Bomb_ing);
  GameWorld::GetIns().Map()->addPointOut(PointType::BombDown, _msInfo.Get(), kMarkerTime, /*delay=*/0,
                                         /*ignoreTime=*/false);
  _isBooming = true;
  RunAfter(kFuseTime, {this, &MapItemResBomb::WaitForBomb});
  SelectAllResByBombs();
}

void MapItemResBomb::SelectAllResByBombs() {
  _sceneInfo->ClearAllMainPlayerActions();
  for (const auto& [spriteId, durability] : _selectDict) {
    const auto target = _sceneInfo->FindItemByUniqueID(spriteId, MSpriteType::MapRes).As<MapItemNormalResource>();
    // A resource that is already being collected keeps its state.
    if (target && target->Valid() && !target->IsCollecting) target->SetState(MapItemState::Wait_Collect);
  }
}

void MapItemResBomb::WaitForBomb() {
  CollectHelper::Bomb(_selectDict, /*fly=*/true, /*isMapBomb=*/true, UniqueID(), this, _costID, _costNum);
}

void MapItemResBomb::AfterBomb(bool success, int totalPhy, bool fly,
                               const std::vector<Ref<MapItemNormalResource>>& mnrList) {
  HandlerSelectEffect(false);
  _msInfo->SetBuildingState(BuildingLook::kIdle, /*force=*/false);
  if (success) {
    // The place is read before the bomb is made invalid, and the blast marker goes to that point,
    // not to the sprite.
    const Vec2 top = _msInfo->GetMaxPos();
    setValid(false);
    GameWorld::GetIns().Map()->addPointOut(PointType::Bomb, top, kMarkerTime, /*delay=*/0, /*ignoreTime=*/false);
    GameManager::PlaySoundByEnum(SoundID::Bomb_res_s);
  } else {
    // Lets the next fog change arm the bomb again. After a success the flag stays set, so
    // OnFogStageChange leaves the spent bomb alone.
    _isBooming = false;
    SetState(MapItemState::Idle);
  }

  CollectHelper::ClearBlasted(success, fly, mnrList);

  // Logged as free until the tutorial step is over, whatever _costNum holds.
  const int price = NewHandManager::CheckNewHandOver(kTutorialStep) ? CostNum() : 0;
  traceLog(BIEvent::kMaptnt, "tntdiamond_num", price, "energy_amount", totalPhy);
}

bool MapItemResBomb::CheckTipShow(SceneTipType tipType) {
  if (tipType != SceneTipType::BombItem) return MapItemBuilding::CheckTipShow(tipType);
  if (State() != MapItemState::Bomb_Selected) return false;

  if (!NewHandManager::CheckNewHandOver(kTutorialStep)) {
    // Asking has an effect here: while the tutorial step is open, an armed bomb is noted as the
    // guide's bomb and the lesson is queued.
    GameManager::GetUIDataModule().BombGuideBomb = UniqueID();
    PopTaskManager::NewTask(
        PopTaskType::TaskNewHand,
        {.pint1 = BombLesson::kLightBomb.step, .pint2 = BombLesson::kLightBomb.smallStep, .obj1 = false});
  }
  return true;
}

Ref<IMapItemEvent> MapItemResBomb::_initEvent() {
  return MakeRef<MapItemEventResBomb>(*this);
}

void MapItemResBomb::OnDisPose() {
  _isBooming = false;
  MapItemBuilding::OnDisPose();
}

}  // namespace Tessel
