#pragma once

#include <map>

#include "game/Prelude.h"

namespace Tessel {

// Fruit is not drawn by weight: cleared durability buys it, at the prices that the options list.
class FruitEx {
 public:
  static void InitFruit();

  static bool IsFruit(int id) { return _fruitDic.contains(id); }
  static float GetFruitPriceByID(int id) { return ValueOr(_fruitDic, id); }

  // The most fruit value for one point of cleared durability, and the most durability that is saved up.
  static inline float FRUIT_PHY_MAX = 0;
  static inline int FRUIT_DURABILITY_MAX = 0;

 private:
  static inline std::map<int, float> _fruitDic;
};

}  // namespace Tessel
