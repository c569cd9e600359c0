/*
 * Gives movable buildings their shared behaviour: saving a new cell, the sound of the drop, the
 * bounce, and the making of a successor on the same cell. Subclasses override the editing hooks
 * and `_initEvent` to add their own rules and click handling.
 */
#include "game/mapitems/buildings/MapItemBuilding.h"

#include "engine/scene/Node.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundID.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/placement/TransformQTask.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

constexpr int kBounceCellSize = 64;
constexpr int kBouncePointSize = 100;

}  // namespace

// The origin is set from the sprite before the change is handed on, so MapItemChangePos gets an
// item that already has its new cell.
void MapItemBuilding::endEditing(bool isCancel) {
  if (isCancel || !_msInfo) return;

  SetOriginPos(_msInfo->RowIndex(), _msInfo->ColIndex());
  MapItemHelper::MapItemChangePos(this);
}

// Once at rest, a building has the scene check for animals pressed under it. The animal types
// listed here are exempt, so an animal that lands does not start that check itself.
void MapItemBuilding::asyncEndEditing() {
  const MapBuildingType type = BuildingType();
  const bool isAnimal =
      type == MapBuildingType::Birds || type == MapBuildingType::Livestock || type == MapBuildingType::BeeHouse;
  if (!isAnimal) _sceneInfo->CheckPressAnimal(this);
}

void MapItemBuilding::DropDown() {
  GameManager::PlaySoundByEnum(SoundID::Building_fall);
}

void MapItemBuilding::Bounce() const {
  if (_msInfo && !_msInfo->IsEditting()) Bounce(*_msInfo);
}

// Does nothing while the sprite has no display node. Being static, it also serves a sprite without
// a building item, but it leaves the editing check to the caller.
void MapItemBuilding::Bounce(const MSpriteInfo& sprite) {
  const Handle<Node> display = sprite.Display().GetNode();
  if (!display) return;

  TransformQTask::GetQTask().ApplyQTaskData(display.Get(), sprite.LogicRowSize(), sprite.LogicColSize(), {},
                                            kBounceCellSize, kBouncePointSize);
}

Ref<IMapItemEvent> MapItemBuilding::_initEvent() {
  return MakeRef<MapItemEventBuilding>(*this);
}

Ref<MapItemBase> MapItemBuilding::AddSuccessor(MSpriteType type, int staticId, int spriteId,
                                               int16_t propertyIndex) const {
  // Refused before AddSprite, because a sprite of another type would be added to the world with no
  // item to go with it.
  if (type != MSpriteType::MapRes && type != MSpriteType::Building) return nullptr;

  const std::string tag = _msInfo->Tag();
  const Ref<MSpriteInfo> sprite = GameWorld::GetIns().AddSprite(
      type, staticId, _msInfo->RowIndex(), _msInfo->ColIndex(), spriteId, /*sort=*/true, propertyIndex);
  if (!sprite) return nullptr;

  if (type == MSpriteType::MapRes) return _sceneInfo->AddMapResource(sprite, tag);
  return _sceneInfo->AddMapBuilding(sprite, /*init=*/false, tag);
}

}  // namespace Tessel
