#pragma once

#include "game/Prelude.h"

namespace Tessel {

enum class GiftType { Item = 1, Money = 2, MapRes = 3 };

// One entry of the gift box.
// TODO(inventory)
class GiftItemInfo : public Object {
 public:
  GiftType Type() const { return GiftType::Item; }
  int ID() const { return 0; }
  int Cnt() const { return 0; }
};

}  // namespace Tessel
