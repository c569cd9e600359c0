#pragma once

#include "game/Prelude.h"

namespace Tessel {

class Order;

// Queries on the Order sheet.
class OrderEx {
 public:
  // A random choice of at most `cnt` goods that suit the level.
  static std::vector<Ref<Order>> GetOrderList(int level, int cnt);
};

// Queries on the Npc sheet.
class NpcEx {
 public:
  // The customers of a type take turns in sheet order: this is the one after `curId`, or 0 when none is unlocked.
  static int GetNpcId(int type, int curId);
};

}  // namespace Tessel
