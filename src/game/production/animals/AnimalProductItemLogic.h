#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

// The product that an animal holds.
// TODO(production)
class AnimalProductItemLogic : public BaseUIItem {
 public:
  void OnGatherClick() {}
};

}  // namespace Tessel
