/*
 * Rebuilds the fruit table from a run of options, reading each one twice: as an integer for the
 * item id and as a float for its price.
 */
#include "game/inventory/gathering/FruitEx.h"

#include "game/staticdata/Options.h"

namespace Tessel {

void FruitEx::InitFruit() {
  _fruitDic.clear();
  for (int option = OptionId::FRUIT_PRICE_1; option <= OptionId::FRUIT_PRICE_5; ++option) {
    _fruitDic[Options::GetIntOption(option)] = Options::GetFloatOption(option);
  }

  FRUIT_PHY_MAX = Options::GetFloatOption(OptionId::FRUIT_PHY_MAX);
  FRUIT_DURABILITY_MAX = Options::GetIntOption(OptionId::FRUIT_DURABILITY_MAX);
}

}  // namespace Tessel
