#pragma once

#include "game/Prelude.h"
#include "game/framework/core/VirtualTime.h"

namespace Tessel {

// The items that a machine has taken and given since its last save, and the pause that merges a run of them into one.
struct ItemBatch {
  static constexpr int kGap = 1000;

  void Use(int id, int cnt) {
    Postpone();
    used[id] += cnt;
  }
  void Add(int id, int cnt) { added[id] += cnt; }
  void Postpone() { lastSaveStamp = VirtualTime::CurTime + kGap; }
  bool IsDue() const { return lastSaveStamp < VirtualTime::CurTime; }
  bool IsEmpty() const { return used.empty() && added.empty(); }

  OrderedMap<int, int> used;
  OrderedMap<int, int> added;
  int64_t lastSaveStamp = 0;
};

}  // namespace Tessel
