/*
 * Recycles blocks through a pool and guards their tags. A block gets its position when applied and
 * loses all its state when reclaimed, so the next user starts from unreachable.
 */
#include "game/map/model/grid/MGridBlock.h"

#include "game/framework/containers/ObjectPool.h"

namespace Tessel {
namespace {

ObjectPool<MGridBlock> pool;

}  // namespace

Ref<MGridBlock> MGridBlock::applyBlock(int rowindex, int colindex) {
  auto block = pool.Get();
  block->_rowIndex = rowindex;
  block->_colIndex = colindex;
  return block;
}

void MGridBlock::reclaimBlock(MGridBlock* block) {
  if (!block) return;

  block->_rowIndex = 0;
  block->_colIndex = 0;
  block->reset();
  pool.Recyle(block);
}

void MGridBlock::reset() {
  AccessDistance = 0;
  DataVersion = 0;
  _staticPassTag = {};
  _objectTag = {};
  _terrainTag = 0;
  _unwalkable = false;
  _terrainOut = false;
  resetAccessible();
}

void MGridBlock::SetTerrainTag(uint8_t tag) {
  if (tag != 0) _terrainTag = tag;
}

// Keeps the lowest tag posted: at 3, posting 2 takes effect and posting 4 doesn't. Only
// resetAccessible raises it again.
void MGridBlock::postAccessTag(uint8_t accessTag) {
  if (accessTag < AccessTag()) _state = static_cast<MBlockState>(accessTag);
}

}  // namespace Tessel
