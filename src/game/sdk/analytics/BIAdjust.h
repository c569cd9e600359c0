#pragma once

#include <string_view>

#include "game/framework/containers/XSingleton.h"

namespace Tessel {

// Reports the few milestones that matter for attribution, each as the token that the attribution service issued for it.
class BIAdjust : public XSingleton<BIAdjust> {
 public:
  static constexpr const char* CLICK_ADD_SOURCE = "t9ce5k";
  static constexpr const char* FIRST_PURCHASE = "z3hw7m";
  static constexpr const char* OPEN_SHOP = "YxavZwrl";
  static constexpr const char* FB_NEWHAND = "facebooknewhand";
  static constexpr const char* NEW_HAND_BI_KEY = "6003";

  // These send nothing for a level, map or key that is no milestone.
  void TraceLevel(int level);
  void TraceMap(int mapId);
  void TraceNewHand(std::string_view newHandKey);

  void TraceOpenShop();
  void TraceClickPay();
  void TraceFirstPurchase();
};

}  // namespace Tessel
