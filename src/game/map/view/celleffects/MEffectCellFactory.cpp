#include "game/map/view/celleffects/MEffectCellFactory.h"

#include <ranges>

#include "engine/scene/Node.h"

namespace Tessel {

void MEffectCellFactory::init(Node& root) {
  dispose();
  _poolRoot = &root;
}

// The same as reclaiming each cell in use in turn and then destroying the root's children from the last, except that
// the nodes of the cells in use are destroyed where they stand, newest first, so that each leaves from the end of its
// parent's list. Moved under the root, each would leave from the front, and a map that unloads thousands of wisps
// would take time that grows with the square of their number.
void MEffectCellFactory::dispose(const std::vector<Ref<MEffectCell>>& inUse) {
  const Handle<Node> root = std::exchange(_poolRoot, nullptr);
  if (!root) {
    for (const Ref<MEffectCell>& cell : inUse) reclaimCell(cell.Get());
    return;
  }

  for (const Ref<MEffectCell>& cell : inUse) {
    cell->stop();
    PoolOf(cell->Effecttype).emplace(cell);
  }
  for (const Ref<MEffectCell>& cell : std::views::reverse(inUse)) cell->destroyObject();
  for (int i = root->ChildCount() - 1; i >= 0; --i) root->Child(i)->DestroyNow();
}

Ref<MEffectCell> MEffectCellFactory::applyCell(TopEffectType efttype) {
  Pool& pool = PoolOf(efttype);
  if (pool.empty()) return MakeRef<MEffectCell>(efttype);

  Ref<MEffectCell> cell = pool.front();
  pool.pop();
  return cell;
}

void MEffectCellFactory::reclaimCell(MEffectCell* cell) {
  if (!cell) return;

  cell->reset(_poolRoot.Get());
  PoolOf(cell->Effecttype).emplace(cell);
}

}  // namespace Tessel
