#pragma once

#include "game/Prelude.h"
#include "game/framework/log/Debug.h"

namespace Tessel {

class Bomb;

// Queries on the Bomb sheet.
// TODO(inventory)
class BombEx {
 public:
  static void InitBombs() {}
  static bool IsBomb(int id) { return false; }

  // Reports a sheet that is missing from the static data.
  static void HintTips(const std::string& sheetName) {
    Debug::LogError("excel表 =" + sheetName + " 数据打包丢失，请重新打包数据");
  }
  static std::vector<int> GetAllBombsMapObjs() { return {}; }
  static Ref<Bomb> GetBombByBuildingId(int buildingId) { return nullptr; }

  static Ref<Bomb> BombUI() { return nullptr; }
};

}  // namespace Tessel
