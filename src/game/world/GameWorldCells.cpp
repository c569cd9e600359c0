/*
 * Adds sprites to the main layer, removes them, and answers what may be done on a cell. A sprite
 * gets its data first and its view second, and AddSpriteData can be used alone for the first half.
 * The cell queries combine the fog with the tags of the map's logic grid. Adding needs a map,
 * loaded or loading, whereas the queries on tags and points also answer without one.
 */
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/fog/MCloudInfo.h"
#include "game/map/model/fog/MLayerCloud.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteExt.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"

namespace Tessel {
namespace {

constexpr uint8_t kFree = 0;
constexpr uint8_t kBlocked = 1;

int DisplayOrderUnder(FogGridType fog) {
  // Relies on the order of FogGridType: all values up to Opened count as clear.
  if (fog <= FogGridType::Opened) return MSpriteInfo::kDisplayFull;
  return fog == FogGridType::Half ? MSpriteInfo::kDisplayHalf : MSpriteInfo::kDisplayHidden;
}

}  // namespace

Ref<MSpriteInfo> GameWorld::AddSprite(MSpriteType type, int resId, int rowIndex, int colIndex, int spriteId, bool sort,
                                      int16_t ptyIndex) {
  // AddSpriteData does not look for a duplicate id itself, so its direct callers have to.
  if (spriteId != 0 && MapHelper::GetSpriteInfoById(spriteId)) return nullptr;

  Ref<MSpriteInfo> sprite = AddSpriteData(type, resId, rowIndex, colIndex, spriteId, ptyIndex);
  const Ref<MLayerInfo> layer = MapData()->getMainLayer();
  MapHelper::createSpriteView(sprite.Get(), layer.Get());
  // This sorts the whole layer; a caller that adds many sprites can pass false and sort once at
  // the end.
  if (sort) layer->UpdateAllUnitSortingOrder(/*staticSort=*/true);
  return sprite;
}

Ref<MSpriteInfo> GameWorld::AddSpriteData(MSpriteType type, int resId, int rowIndex, int colIndex, int spriteId,
                                          int16_t ptyIndex) {
  Ref<MSpriteInfo> sprite = MSpriteExt::applySprite(type, spriteId < 1 ? MapCommon::NewCustomSerialId() : spriteId);
  sprite->SetResAndIndex(resId, ptyIndex);
  sprite->setGridPos(rowIndex, colIndex);
  // Resource, cell and display order are set before the layer receives the sprite. The order
  // reflects the fog at this moment only.
  sprite->SetDisplayOrder(DisplayOrderUnder(GetFogType(rowIndex, colIndex)));
  MapData()->getMainLayer()->addSprite(sprite.Get());
  return sprite;
}

void GameWorld::RemoteSprite(const Ref<MSpriteInfo>& sprite) {
  if (!sprite) return;

  const Handle<MLayerInfo> layer = sprite->GetSpriteLayer();
  // A sprite on no layer has nothing to be taken off from, so disposing it is enough.
  if (!layer) return sprite->dispose();

  MapMoudle::Get().RemoveHideObjects(sprite);
  layer->removeSprite(sprite.Get());
}

void GameWorld::SetBuildingState(const std::string& state, const Ref<MSpriteInfo>& sprite) {
  if (sprite) sprite->SetBuildingState(state, /*force=*/false);
}

void GameWorld::SetSubItem_Crops(const Ref<MSpriteInfo>& sprite, int crop_mapId) {
  if (sprite) sprite->SetSubItem(crop_mapId);
}

void GameWorld::SetHalfShow(bool half) {
  if (_mapView) _mapView->SetMapHalf(half);
}

FogGridType GameWorld::GetFogType(int row, int col) const {
  return MapCommon::GetFogTypeAtPoint(row, col);
}

bool GameWorld::IsFog(int row, int col) const {
  return MapCommon::IsFogAtPoint(row, col);
}

bool GameWorld::IsWalkable(int row, int col) const {
  if (row < 0 || col < 0 || GetPointTag(row, col) != kFree) return false;

  // A missing fog layer, or a cell without fog data, counts as open.
  const Handle<MLayerCloud> fog = MLayerCloud::GetIns();
  const Ref<MCloudInfo> cloud = fog ? fog->GetFogGridData(row, col) : nullptr;
  return !cloud || cloud->Fog_type() <= FogGridType::Opened;
}

uint8_t GameWorld::GetPointTag(int rowIndex, int colIndex) const {
  const Ref<MMapInfo> map = MapData();
  // Without a map or grid every cell is blocked, so nothing can walk or be placed there.
  return map && map->LogicGrid() ? map->LogicGrid()->getAccessTag(rowIndex, colIndex) : kBlocked;
}

bool GameWorld::CanPlace(int row, int col) const {
  // The order matters: a free access tag proves that the map and its grid exist, which the last
  // test takes for granted.
  return !IsFog(row, col) && GetPointTag(row, col) == kFree && MapData()->LogicGrid()->getPlaceTag(row, col) == kFree;
}

Ref<MFuncPoint> GameWorld::FindFuncPoint_Entry() const {
  const Ref<MMapInfo> map = MapData();
  return map ? map->FindFuncPoint_Entry() : nullptr;
}

void GameWorld::SetPointsToListByType(MFuncType type, std::vector<Ref<MFuncPoint>>& list) const {
  // The list is replaced, not added to; without a map it keeps what it held.
  if (const Ref<MMapInfo> map = MapData()) list = map->FindFuncPointByType(type);
}

}  // namespace Tessel
