/*
 * Runs a bomb from its placement to its explosion. Placing it starts a timer that ends in
 * WaitForBomb, which collects the targets and retires the item. If the bomb is disposed while
 * still burning, OnDisPose sets it off at once.
 */
#include "game/mapitems/buildings/MapItemBomb.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundID.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/world/GameWorld.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemBomb> kKind{MapBuildingType::Bomb};

constexpr int kFuseTime = 3000;
constexpr int kExplosionTime = 5000;

}  // namespace

// The flag and the tip go together, since CheckTipShow answers for the bomb tip from `_isBooming`.
void MapItemBomb::SetIsbooming(bool booming) {
  _isBooming = booming;
  RefreshTip(SceneTipType::BombTip);
}

bool MapItemBomb::CheckTipShow(SceneTipType tipType) {
  return tipType == SceneTipType::BombTip ? _isBooming : MapItemBuilding::CheckTipShow(tipType);
}

// Does not call the base, which would save the new cell. A cancelled placement lights nothing.
void MapItemBomb::endEditing(bool isCancel) {
  if (isCancel) return;

  _msInfo->SetBuildingState(BuildingLook::kWork, /*force=*/false);
  RunAfter(kFuseTime, {this, &MapItemBomb::WaitForBomb});
  GameWorld::GetIns().SelectAllResByBombs();
}

void MapItemBomb::DropDown() {
  GameManager::PlaySoundByEnum(SoundID::Bomb_sisisi);
}

void MapItemBomb::WaitForBomb() {
  // Cleared first, so that a disposal after the explosion finds the bomb no longer burning and
  // does not set it off again.
  SetIsbooming(false);
  setValid(false);

  GameWorld& world = GameWorld::GetIns();
  if (_msInfo)
    world.Map()->addPointOut(PointType::Bomb, Vec2(_msInfo->GetMaxPos()), kExplosionTime, /*delay=*/0,
                             /*ignoreTime=*/false);
  world.CollectAllBombs(_flyItem, this);
  GameManager::PlaySoundByEnum(SoundID::Bomb_s);
  if (_msInfo) MapCommon::SetLastRemovePos(_msInfo->RowIndex(), _msInfo->ColIndex());
}

// `_flyItem` is false just for this early explosion, which passes it on to CollectAllBombs, and is
// then restored. The base disposal comes last because WaitForBomb still uses the sprite.
void MapItemBomb::OnDisPose() {
  if (_isBooming) {
    _flyItem = false;
    WaitForBomb();
    _flyItem = true;
  }
  MapItemBuilding::OnDisPose();
}

}  // namespace Tessel
