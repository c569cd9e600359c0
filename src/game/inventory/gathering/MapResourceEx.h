#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

// Queries on the MapResource sheet. What does not exist gives an empty answer.
class MapResourceEx {
 public:
  static void InitDropSource();
  static void InitMutiStepClear();

  // The resources that can drop the item, once for each entry that names it.
  static std::vector<int> GetItemDropSource(int itemID) { return ValueOr(_dropSourceDic, itemID); }
  // All stages, in order, of the chain that a resource is cleared in; 0 for a stage without a row.
  static std::vector<int> GetMutiClearArr(int id) { return ValueOr(_mutiStepDic, ValueOr(_chainKeys, id)); }

  static std::string GetName(int rId);
  static std::string GetIcon(int rId);
  static std::string GetDesc(int rId);

 private:
  static inline std::map<int, std::vector<int>> _dropSourceDic;
  // A chain's key is its last stage.
  static inline std::map<int, std::vector<int>> _mutiStepDic;
  static inline std::map<int, int> _chainKeys;
};

// Queries on the MapResourceAdd sheet.
class MapResourceAddEx {
 public:
  // The first resource that turns into one of that type and sub type when it is cleared, or 0.
  static int GetResourceCanClearTypeAndSubType(int type, int subType);
};

}  // namespace Tessel
