#pragma once

#include "game/mapitems/MapItemBase.h"

namespace Tessel {

// A building that exchanges materials at once.
// TODO(production)
class MapItemExchangeMachine : public MapItemBase {
 public:
  bool CanExchange() const { return false; }
};

}  // namespace Tessel
