/*
 * Keeps one hidden sprite per grid block in HideByObjectsDic and matches its marker and hidden
 * flag to the state of that block. AddHideObjects fills the dictionary, InitClearObjectsEffects
 * applies the current block states to its entries, and OnGridBlockChangeTigger follows later
 * changes. GetSpriteByHideObject stands apart: it searches the main layer, not the dictionary.
 */
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridBlock.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"

namespace Tessel {
namespace {

int _comboGridIndex(GridIndex block) {
  // Unique while columns stay within 0 to 65535: row 2, column 3 gives 131075.
  return block.Row * 65536 + block.Col;
}

GridIndex BlockOf(const MSpriteInfo& sprite) {
  return MGridInfo::BlockOf({sprite.RowIndex(), sprite.ColIndex()});
}

void EndMarker(const Ref<MSpriteInfo>& sprite) {
  if (const Handle<MMapView> view = GameWorld::GetIns().Map()) view->HideOnePoint(PointType::NeedClear, sprite.Get());
}

// Once its block is within reach, a marker tells that there is something to dig out.
void FollowBlock(const Ref<MSpriteInfo>& sprite, const MGridBlock& block) {
  const Handle<MMapView> view = GameWorld::GetIns().Map();
  if (view && block.BlockState() < MBlockState::Approaching) {
    view->addPointOut(PointType::NeedClear, sprite.Get(), /*lastTime=*/0, /*delay=*/0, /*ignoreTime=*/true);
  }
  // Set even when there is no view, so the flag does not depend on the marker.
  sprite->SetHideByObjects(block.BlockState() != MBlockState::Cleaned);
}

}  // namespace

void MapMoudle::AddHideObjects(const Ref<MSpriteInfo>& sprite) {
  if (!sprite->IsHide()) return;

  // The first sprite of a block keeps its entry; a second one is logged and not stored.
  const bool isFirst = HideByObjectsDic.emplace(_comboGridIndex(BlockOf(*sprite)), sprite).second;
  if (!isFirst) Debug::Log("此物件已添加！->" + ToText(sprite->SpriteId()));
}

void MapMoudle::RemoveHideObjects(const Ref<MSpriteInfo>& sprite) {
  // The key comes from the sprite's present cell, so call this before the sprite moves to another
  // block or stops being hidden.
  if (sprite->IsHide() && HideByObjectsDic.erase(_comboGridIndex(BlockOf(*sprite))) > 0) EndMarker(sprite);
}

void MapMoudle::OnGridBlockChangeTigger(const MGridBlock& block) {
  const Ref<MSpriteInfo> sprite = ValueOr(HideByObjectsDic, _comboGridIndex({block.RowIndex(), block.ColIndex()}));
  if (!sprite) return;

  // Takes the old marker down first; FollowBlock puts it back if the new state still calls for
  // one.
  EndMarker(sprite);
  FollowBlock(sprite, block);
}

void MapMoudle::InitClearObjectsEffects() {
  for (const auto& [key, sprite] : HideByObjectsDic) {
    const GridIndex at = BlockOf(*sprite);
    if (const Ref<MGridBlock> block = GameWorld::GetIns().MapData()->LogicGrid()->getBlock(at.Row, at.Col)) {
      FollowBlock(sprite, *block);
    } else {
      Debug::Log("item:" + ToText(sprite->SpriteId()) + " no block");
    }
  }
}

void MapMoudle::ClearAllHideObjes() {
  // Markers go first, because the dictionary is what names the sprites that may have them.
  for (const auto& [key, sprite] : HideByObjectsDic) EndMarker(sprite);
  HideByObjectsDic.clear();
}

Ref<MSpriteInfo> MapMoudle::GetSpriteByHideObject(const Ref<MSpriteInfo>& sprite) const {
  const Ref<MMapInfo> map = MapHelper::CurMapData();
  const Ref<MLayerInfo> layer = map ? map->getMainLayer() : nullptr;
  if (!sprite || !layer) return nullptr;

  constexpr int kSide = MMapConst::GridRateToCloud;
  const GridIndex block = BlockOf(*sprite);
  // A block covers kSide by kSide cells: if kSide were 4, block row 2 would span rows 8 to 11. The
  // first other MapRes sprite in row order wins.
  for (int row = std::max(block.Row * kSide, 0); row < (block.Row + 1) * kSide; ++row) {
    for (int col = std::max(block.Col * kSide, 0); col < (block.Col + 1) * kSide; ++col) {
      Ref<MSpriteInfo> cover = layer->getSpriteInfo(row, col);
      if (cover && cover != sprite && cover->SpriteType() == MSpriteType::MapRes) return cover;
    }
  }
  return nullptr;
}

}  // namespace Tessel
