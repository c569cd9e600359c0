#pragma once

#include <queue>

#include "game/Prelude.h"
#include "game/map/view/celleffects/MEffectCell.h"

namespace Tessel {

// Pools wisps by their type. The nodes of free ones wait under a root.
class MEffectCellFactory {
 public:
  void init(Node& root);
  // Takes back the cells in use and destroys every node of the pool, the waiting ones included; the cells make new
  // ones when they are next used.
  void dispose(const std::vector<Ref<MEffectCell>>& inUse = {});
  Ref<MEffectCell> applyCell(TopEffectType efttype);
  void reclaimCell(MEffectCell* cell);
  Handle<Node> RootTransform() const { return _poolRoot; }

 private:
  using Pool = std::queue<Ref<MEffectCell>>;

  Pool& PoolOf(TopEffectType type) { return type == TopEffectType::SandStream ? _sandCellPool : _cloudCellPool; }

  Handle<Node> _poolRoot;
  Pool _cloudCellPool;
  Pool _sandCellPool;
};

}  // namespace Tessel
