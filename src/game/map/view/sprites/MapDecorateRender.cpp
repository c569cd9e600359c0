/*
 * Finds the full and half models of a piece of scenery for the base class to load.
 */
#include "game/map/view/sprites/MapDecorateRender.h"

#include "game/framework/log/Debug.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/MapDecorate.h"

namespace Tessel {

MapResRender::Looks MapDecorateRender::FindLooks() const {
  const int id = _spriteInfo->ResId();
  // The sprite's id is a scenery id here, so the model is looked up by type as well, not by id
  // alone.
  const Ref<MapObjectProperty> full = MapObjectEx::GetMapObjByIdAndType(id, MSpriteType::MapDec, /*index=*/0);
  if (!full) {
    Debug::LogError(Format("MapDec-->id:{0}配置表里没有", id));
    return {};
  }
  return {.full = full, .half = FindHalfModel(MapObjectEx::GetMapDecorateById(id)->getHalfID())};
}

}  // namespace Tessel
