/*
 * Keeps the sprite ids of one cell free of duplicates and of ids below 1, and draws the cell
 * objects from a shared pool.
 */
#include "game/map/model/layers/MCellInfo.h"

#include "game/framework/containers/ObjectPool.h"

namespace Tessel {
namespace {

constexpr int kMaxPoolSize = 8000;

ObjectPool<MCellInfo> pool;

}  // namespace

Ref<MCellInfo> MCellInfo::applyCellInfo() {
  return pool.Get();
}

void MCellInfo::reclaimCellInfo(MCellInfo* cellinfo) {
  if (!cellinfo) return;

  // Emptied before it enters the pool, so that its next user finds no old ids.
  cellinfo->dispose();
  if (pool.SpareCount() < kMaxPoolSize) pool.Recyle(cellinfo);
}

int MCellInfo::IndexOf(int spid) const {
  return engine::IndexOf(_spriteIds, spid);
}

bool MCellInfo::Add(int spid) {
  if (spid < 1 || IndexOf(spid) >= 0) return false;

  _spriteIds.push_back(spid);
  return true;
}

void MCellInfo::RemoveAt(int idx) {
  if (idx >= 0 && idx < Count()) _spriteIds.erase(_spriteIds.begin() + idx);
}

}  // namespace Tessel
