#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/shop/discountpro/DiscountProTypes.h"

namespace engine {
class Text;
}

namespace Tessel {

// The entry point of the advanced offers.
// TODO(shop)
class DiscountProManager : public XSingleton<DiscountProManager> {
 public:
  void StartCheckPoint(DiscountProCheckType type, int count) {}
  void StartTriggerPoint(DiscountProTriggerType type) {}
  void Open() {}

  int StatisticsCount() const { return 0; }
  void Init() {}
  bool EntranceBtnVisible() const { return false; }
  void InitDiscountMainTimer(const Handle<Text>& text) {}
  void OpenByMainUI() {}
};

}  // namespace Tessel
