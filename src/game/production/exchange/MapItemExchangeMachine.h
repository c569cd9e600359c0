#pragma once

#include "game/production/recipes/MapItemRecipeBuilding.h"

namespace Tessel {

class MapItemDataExchange;
// A building that exchanges materials at once.
// TODO(production)
class MapItemExchangeMachine : public MapItemRecipeBuilding {
 public:
  using MapItemRecipeBuilding::MapItemRecipeBuilding;

  bool CanExchange() const { return false; }

  Ref<MapItemDataExchange> ExchangeData() const { return nullptr; }
};

}  // namespace Tessel
