#pragma once

#include <vector>

#include "game/inventory/levelup/LevelUnlockInfo.h"

namespace Tessel {

// Queries on the LevelUp sheet.
class LevelUpEx {
 public:
  // What leaving that level brings: new buildings, new products, room for more buildings, and items.
  static std::vector<Ref<LevelUnlockInfo>> GetUnlockListByLevel(int level);
  // How much the strength cap rises on reaching that level.
  static int GetUnlockPhyMax(int level);
};

}  // namespace Tessel
