#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

class Bomb;

// Queries on the Bomb sheet.
class BombEx {
 public:
  static void InitBombs();

  static Ref<Bomb> GetBombByBombId(int id);
  static Ref<Bomb> GetBombByBuildingId(int id) { return ValueOr(_bombDicByBuildingId, id); }
  static bool IsBomb(int itemId) { return _bombDicByItemId.contains(itemId); }
  // The map objects that bombs are drawn with, which every scene needs.
  static std::vector<int> GetAllBombsMapObjs() { return {BombMapobjs.begin(), BombMapobjs.end()}; }

  // Reports a sheet that is missing from the static data.
  static void HintTips(const std::string& excel);

  // The row of the bomb that is dragged from the HUD.
  static inline int BombUI = 0;

 private:
  static inline std::map<int, Ref<Bomb>> _bombDicByBuildingId;
  static inline std::map<int, Ref<Bomb>> _bombDicByItemId;
  static inline OrderedSet<int> BombMapobjs;
};

}  // namespace Tessel
