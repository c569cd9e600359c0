#pragma once

#include "game/framework/containers/XSingleton.h"

namespace Tessel {

// The entry point of the discount offer.
// TODO(shop)
class DiscountManager : public XSingleton<DiscountManager> {
 public:
  void Open() {}
};

}  // namespace Tessel
