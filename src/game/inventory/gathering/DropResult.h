#pragma once

#include "game/Prelude.h"

namespace Tessel {

class Drop;

// One entry of a roll.
// TODO(inventory)
class DropItem {
 public:
  int ItemId() const { return 0; }
  int Count() const { return 0; }
  void resetCnt(int count) {}
};

// One roll of a Drop row.
// TODO(inventory)
class DropResult : public Object {
 public:
  static Ref<DropResult> applyDropResult(const Ref<Drop>& row) { return MakeRef<DropResult>(); }
  static void reclaimDropResult(const Ref<DropResult>& result) {}
  void dropProcess() {}
  int Count() const { return 0; }
  DropItem getDropItemAt(int index) const { return {}; }
};

}  // namespace Tessel
