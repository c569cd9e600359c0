#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Queries on the Bomb sheet.
// TODO(inventory)
class BombEx {
 public:
  static void InitBombs() {}
  static bool IsBomb(int id) { return false; }
  static void HintTips(const std::string& sheetName) {}
};

}  // namespace Tessel
