/*
 * Ties a map object to its row of drops and carries it from its first roll to its removal. The
 * drops are rolled on first demand and kept, so later shares can be cut from the same roll. A
 * change of durability either puts the object back to idle or starts its fade; the frame updates
 * then count the fade down and mark the object invalid at the end.
 */
#include "game/inventory/gathering/MapItemResource.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Drop.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/MapResourceAdd.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

// Both constants are one length, in the unit of the timer and in that of the tween. Change them
// together, or the object goes before or after its tween ends.
constexpr int kFadeMilliseconds = 400;
constexpr float kFadeSeconds = 0.4f;
// That of a resource which waits to be cleared.
constexpr float kFadeStartAlpha = 0.4f;

}  // namespace

MapItemResource::MapItemResource(int id)
    : MapItemBase(id),
      _mapResource(StaticDataFactory::findMapResource(id)),
      _mapResourceAddData(StaticDataFactory::findMapResourceAdd(id)) {}

MapResourceType MapItemResource::ResourceType() const {
  return static_cast<MapResourceType>(_mapResource->getType());
}

int MapItemResource::SubType() const {
  return _mapResource->getSubType();
}

bool MapItemResource::CalculateDrop() {
  if (_baseDropList) return false;

  // Made before the row is checked, so an object without a row keeps an empty list and
  // BaseDropList has a value to return.
  _baseDropList.emplace();
  if (!_mapResource) return false;

  for (const int dropId : _mapResource->getDrop()) {
    const Ref<DropResult> result = DropResult::applyDropResult(StaticDataFactory::findDrop(dropId));
    // The hook runs before the items are copied, so what a subclass changes in the result gets
    // into the list. The result goes back for reuse only after the copy.
    OnDropResult(*result);
    _baseDropList->insert(_baseDropList->end(), result->Items().begin(), result->Items().end());
    DropResult::reclaimDropResult(result);
  }
  return true;
}

const std::vector<DropItem>& MapItemResource::BaseDropList() {
  CalculateDrop();
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): CalculateDrop always makes it.
  return _baseDropList.value();
}

std::vector<DropItem> MapItemResource::ShareOf(std::vector<DropItem> drops, int cleared, int before) const {
  for (DropItem& drop : drops) {
    drop.resetCnt(ComUtils::CaculateDropRealCnt(cleared, before, _mapResource->getCost(), drop.Count()));
  }
  return drops;
}

int MapItemResource::FirstDropID() const {
  const Ref<Drop> drop = _mapResource ? StaticDataFactory::findDrop(_mapResource->getDrop(0)) : nullptr;
  return drop ? drop->getIDs(0) : 0;
}

int MapItemResource::NeedPhy() const {
  // At a rate of 0.5, 5 points give 2.5 and so 2, while 1 point gives 0, which is raised to 1.
  return std::max(FloorToInt(GameManager::GetPhyPer() * static_cast<float>(Durability())), 1);
}

void MapItemResource::OnDurabilityChange() {
  if (Durability() > 0) {
    SetState(MapItemState::Idle);
    IsCollecting = false;
    return;
  }

  ShowDisapperAnim();
  if (_sceneInfo) _sceneInfo->AddToDisappearList(this);
}

void MapItemResource::ShowDisapperAnim() {
  SetState(MapItemState::Disapear);
  // Set before the sprite is checked, so an object without one still goes when the time is up.
  _stateTime = kFadeMilliseconds;
  if (!_msInfo) return;

  const bool hasOwnFade = _mapResourceAddData && _mapResourceAddData->getShowAnim() == 1;
  // A fade of its own that has no length falls back to the tween. One of 1.2 seconds sets the
  // timer to 1200.
  if (const float length = hasOwnFade ? _msInfo->GetAniLength(BuildingLook::kFade) : 0; length > 0) {
    _stateTime = FloorToInt(length * 1000);
    _msInfo->SetBuildingState(BuildingLook::kFade, /*force=*/false);
  } else {
    _msInfo->SetResTweenEffect(EffectType::Alpha, kFadeSeconds, /*rate=*/0, /*loop=*/1, kFadeStartAlpha);
  }
}

void MapItemResource::AfterImportData() {
  if (State() == MapItemState::Disapear) setValid(false);
}

void MapItemResource::onFrameUpdate(int64_t /*currentTime*/, int delta) {
  if (State() != MapItemState::Disapear) return;

  _stateTime -= delta;
  if (_stateTime <= 0) setValid(false);
}

}  // namespace Tessel
