#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Tessel {

class MSpriteInfo;

// The ways in which a layer orders its sprites, from the one drawn first to the one drawn last.
class DrawOrder {
 public:
  using Sprites = std::vector<Ref<MSpriteInfo>>;

  // Ground objects first, then by the centre of the footprint from back to front.
  static void SortByPosition(Sprites& sprites);
  // Moves the sprites that walk past their neighbours in the list until they fit. Static ones keep their order.
  static void SettleWalkers(Sprites& sprites);
  // By template, so that equal tiles are drawn together.
  static void SortByName(Sprites& sprites);
};

}  // namespace Tessel
