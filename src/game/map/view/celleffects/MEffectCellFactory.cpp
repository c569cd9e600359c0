#include "game/map/view/celleffects/MEffectCellFactory.h"

#include "engine/scene/Node.h"

namespace Tessel {

void MEffectCellFactory::init(Node& root) {
  dispose();
  _poolRoot = &root;
}

void MEffectCellFactory::dispose() {
  const Handle<Node> root = std::exchange(_poolRoot, nullptr);
  if (!root) return;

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
