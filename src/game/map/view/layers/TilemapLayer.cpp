/*
 * Creates a layer's tilemap on the first update, then refreshes its sorting and material and
 * updates the sprites on every update. The tilemap comes before `ShowSprites`, as `Map()` is empty
 * until then.
 */
#include "game/map/view/layers/TilemapLayer.h"

#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MLayerInfo.h"

namespace Tessel {
namespace {

constexpr float kFramesPerSecond = 12;

const char* MaterialKey(MLayerMatType type) {
  switch (type) {
    case MLayerMatType::StandardTile: return MMapConst::StandardTile;
    case MLayerMatType::SeaWater: return MMapConst::SeaWater;
    case MLayerMatType::ShoalWater: return MMapConst::ShoalWater;
  }
  return "";
}

}  // namespace

void TilemapLayer::updateView() {
  if (!_map) {
    _map = GetNode().AddComponent<Tilemap>();
    // Grid and frame rate are set only at creation; a later change of the layer's cell size does
    // not reach the tilemap.
    _map->SetGrid(_layout, ToUnits({_data->CellWidth(), _data->CellHeight()}));
    _map->SetFrameRate(kFramesPerSecond);
  }
  _map->SetSortingLayer(MapCommon::EngineLayerId2SortLayer(_data->LayerIndex));
  _map->SetSortingOrder(MapCommon::EngineLayerId2StartSortIndex(_data->LayerIndex));
  ChangeMat();
  ShowSprites();
}

void TilemapLayer::ChangeMat() {
  const Ref<Material> material = MapHelper::GetMatsByKey(MaterialKey(_data->MatType()));
  // Without a material for the type, the tilemap keeps the one it has.
  if (material && _map) _map->SetSharedMaterial(material);
}

}  // namespace Tessel
