/*
 * Tints the blocks of the logic grid by their state, a diamond for each, and passes over those
 * that are missing, unwalkable or cleaned.
 */
#include "game/map/view/overlays/FogViewAsst.h"

#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridInfo.h"

namespace Tessel {
namespace {

Color ColorOf(MBlockState state) {
  switch (state) {
    case MBlockState::Opened: return {0, 0.9f, 0.1f, 0.2f};
    case MBlockState::Edge: return {0, 0.2f, 0.6f, 0.2f};
    case MBlockState::Approaching: return {0.8f, 0, 0.6f, 0.2f};
    // Takes in the states not named above, except `Cleaned`, which the caller skips.
    default: return {1, 0, 0.1f, 0.3f};
  }
}

}  // namespace

void FogViewAsst::doRender(Painter& painter) {
  const Ref<MMapInfo> map = MapHelper::CurMapData();
  if (!_visible || MapCommon::MapLoading || !map || !map->LogicGrid()) return;

  // The ruler takes these counts from the cloud layer, but the blocks come from the logic grid, so
  // a cell may have no block.
  for (int row = 0; row < RowCount; ++row) {
    for (int col = 0; col < ColCount; ++col) {
      const Ref<MGridBlock> block = map->LogicGrid()->getBlock(row, col);
      if (!block || block->IsUnwalkable() || block->BlockState() == MBlockState::Cleaned) continue;

      FillDiamond(painter, row, col, ColorOf(block->BlockState()));
    }
  }
}

}  // namespace Tessel
