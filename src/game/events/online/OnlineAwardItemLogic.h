#pragma once

#include "game/events/welfare/WelfareCardLogic.h"

namespace Tessel {

struct OnlineItemInfo;

// One grade of the online rewards.
class OnlineAwardItemLogic : public WelfareCardLogic {
 public:
  void RefreshUI(const OnlineItemInfo& info);

 private:
  void OnInit() override;

  Handle<Image> _signableBg;
};

}  // namespace Tessel
