/*
 * Turns a sprite's resource id into a still or animated tile and writes it into the layer's
 * tilemap at the sprite's column and row.
 */
#include "game/map/view/layers/MTerrainTile.h"

#include "game/framework/log/Debug.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/staticdata/MapObjectEx.h"

namespace Tessel {

void MTerrainTile::bindData(MSpriteInfo& spinfo, Handle<Tilemap> map) {
  _data = &spinfo;
  _map = std::move(map);
}

void MTerrainTile::updateView() {
  if (_renderTileId == _data->ResId()) return;

  // Stored before the lookup, so an unknown id is logged once and not on every update; the cell
  // then keeps its earlier tile.
  _renderTileId = _data->ResId();
  const Ref<MapObjectProperty> object = MapObjectEx::GetMapObjById(_renderTileId);
  if (!object) {
    Debug::LogError(Format("物件id[{0}]不存在！！！", _renderTileId));
  } else if (object->IsAnimation()) {
    const auto tile = MakeRef<AnimatedTile>();
    tile->setAnimationSprites(MapHelper::GetSprites(object->res_path));
    Put(tile);
  } else {
    Put(MakeRef<Tile>(MapHelper::GetSprite(object->spriteName)));
  }
}

void MTerrainTile::Put(Ref<Tile> tile) {
  if (_map) _map->SetTile(_data->ColIndex(), _data->RowIndex(), std::move(tile));
}

}  // namespace Tessel
