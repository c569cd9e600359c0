/*
 * Finds what a bomb hits on the main layer and pairs sprite ids with the durability of their
 * items. The search goes ring by ring around the bomb's cell: GetBombIds hands SpendBombPower a
 * callback that fetches one ring, and FindTarget decides which sprites count. Without a map or a
 * main layer, both methods return an empty result.
 */
#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MCellInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

Ref<MLayerInfo> MainLayer() {
  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  return map ? map->getMainLayer() : nullptr;
}

// Null unless a bomb can hit the sprite.
Ref<MapItemBase> FindTarget(int spriteId) {
  const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(spriteId);
  if (!sprite || sprite->SpriteType() != MSpriteType::MapRes || sprite->IsInFog() || sprite->BeBlock()) return nullptr;

  const Ref<MapResource> row = MapObjectEx::GetMapResourceById(sprite->ResId());
  if (!row || MapHelper::CheckChestByType(row->getType())) return nullptr;

  const auto item = GameManager::GetSceneModule().CurSceneInfo()->FindItemByUniqueID(spriteId, MSpriteType::MapRes);
  // An item waiting to be collected is passed over even if it can be operated.
  return item && item->CanOperate() && item->State() != MapItemState::Wait_Collect ? item : nullptr;
}

}  // namespace

BombTargets MapMoudle::GetBombIds(Vec2Int position, int total) const {
  const Ref<MLayerInfo> layer = MainLayer();
  if (!layer) return {};

  // The layer's longer side plus one bounds the search: 61 for 40 rows by 60 columns.
  return SpendBombPower(total, std::max(layer->RowCount(), layer->ColCount()) + 1,
                        [&](int distance) { return GetBombIdsByDistance(position, distance); });
}

BombTargets MapMoudle::GetBombIdsByDistance(Vec2Int position, int distance) const {
  const Ref<MLayerInfo> layer = MainLayer();
  if (!layer) return {};

  BombTargets targets;
  // Rows run along y and columns along x, so position (3, 7) is row 7, column 3.
  for (const GridIndex at : RingCells({position.y, position.x}, distance)) {
    const Ref<MCellInfo> cell = layer->getCellInfo(at.Row, at.Col);
    // The null test in the loop condition skips ring positions for which the layer returns no
    // cell.
    for (int i = 0; cell && i < cell->Count(); ++i) {
      if (const Ref<MapItemBase> item = FindTarget(cell->Item(i))) targets.emplace(cell->Item(i), item->Durability());
    }
  }
  return targets;
}

}  // namespace Tessel
