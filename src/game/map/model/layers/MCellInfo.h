#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Tessel {

// The ids of the sprites on one cell of a layer, in the order they came.
class MCellInfo : public Object {
 public:
  static Ref<MCellInfo> applyCellInfo();
  static void reclaimCellInfo(MCellInfo* cellinfo);

  int Count() const { return static_cast<int>(_spriteIds.size()); }
  // 0 outside the list.
  int Item(int idx) const { return idx >= 0 && idx < Count() ? _spriteIds[idx] : 0; }
  int TopSpriteId() const { return Item(Count() - 1); }
  // -1 when absent.
  int IndexOf(int spid) const;

  // Refuses an id below 1 and one that the list already holds.
  bool Add(int spid);
  void Remove(int spid) { RemoveAt(IndexOf(spid)); }
  void RemoveAt(int idx);
  void dispose() { _spriteIds.clear(); }

 private:
  std::vector<int> _spriteIds;
};

}  // namespace Tessel
