#pragma once

#include <string>

#include "game/Prelude.h"

namespace Tessel {

// The element of the HUD that counts a kind of item.
enum class FlyTarget { None = -1, Exp, Phy, Gold, Diamond, Bag, Bomb, Market, Feeder, Collect, Candy, MAX };

// Where the icon of a currency, item, building or buff flies from and to, and what its arrival announces.
// Positions are world positions of the UI.
class ModuleTool {
 public:
  static FlyTarget GetFlyTarget(int id);
  static Vec3 GetFlyTargetPos(int id);

  // Ids of one kind share their start, which keeps its value until it is set again.
  static Vec3 GetFlyStartPos(int id);
  static void SetFlyStartPos(int id, Vec3 startPos);

  static std::string GetIcon(int id);

  // With `onlyShowAdd` the counter runs up by `addCnt` only, instead of to the whole balance.
  static void AfterFlyAnim(int id, bool onlyShowAdd, int addCnt);
};

}  // namespace Tessel
