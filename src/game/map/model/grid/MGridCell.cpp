/*
 * Pools logic cells and counts the objects that block them. Cells are wiped on their way back to
 * the pool.
 */
#include "game/map/model/grid/MGridCell.h"

#include "game/framework/containers/ObjectPool.h"

namespace Tessel {
namespace {

ObjectPool<MGridCell> pool;

}  // namespace

Ref<MGridCell> MGridCell::applyCell() {
  return pool.Get();
}

void MGridCell::reclaimCell(MGridCell* cell) {
  if (!cell) return;

  cell->reset();
  pool.Recyle(cell);
}

void MGridCell::appendPassTag(uint8_t passtag, bool isstatictag) {
  if (passtag == 0) return;

  _state.blocking.Add();
  if (isstatictag) _state.staticBlocking.Add();
}

// Must mirror the append call, with the same static flag, or the two counts drift apart. A tag of
// 0 never counted.
void MGridCell::removePassTag(uint8_t passtag, bool isstatictag) {
  if (passtag == 0 || LocalPassTag() == 0) return;

  _state.blocking.Remove();
  if (isstatictag) _state.staticBlocking.Remove();
}

}  // namespace Tessel
