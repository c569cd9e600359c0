#pragma once

namespace Tessel {

// The prices and limits of fruit.
// TODO(inventory)
class FruitEx {
 public:
  static void InitFruit() {}
};

}  // namespace Tessel
