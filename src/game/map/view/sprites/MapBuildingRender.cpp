/*
 * Finds a building's full model, half model and foot offset in the tables, for the base class to
 * load.
 */
#include "game/map/view/sprites/MapBuildingRender.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/MapBuilding.h"

namespace Tessel {

MapResRender::Looks MapBuildingRender::FindLooks() const {
  const int id = _spriteInfo->ResId();
  const Ref<MapBuilding> row = MapObjectEx::GetMapBuildingsById(id);
  if (!row) {
    Debug::LogError(Format("MapBuilding ID={0}在building表中找不到", id));
    return {};
  }

  // The same index picks the full and the half model, which keeps both in the same variant.
  const int variant = _spriteInfo->PropertyIndex();
  const int baseId = row->getBaseID(variant);
  const Ref<MapObjectProperty> full = MapObjectEx::GetMapObjById(baseId);
  if (!full) {
    const std::string text =
        Format("MapBuilding ID={0},\n对应MapObjId=[{1}]---资源数据索引：[{2}]资源不存在", id, baseId, variant);
    GameManager::ShowMessageBox(text, "warring", /*icon=*/"", nullptr);
    Debug::LogError(text);
  }
  // When the full model is missing, the result still goes back with an empty `full`, and
  // buildDisplay then stops before loading anything.
  return {full, FindHalfModel(row->getHalfID(variant)), row->getOffset()};
}

}  // namespace Tessel
