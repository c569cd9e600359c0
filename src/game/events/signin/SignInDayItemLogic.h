#pragma once

#include "game/events/welfare/WelfareCardLogic.h"

namespace Tessel {

struct SignInInfoItem;

// One day of the sign-in panel. The day that can be claimed rocks now and then.
class SignInDayItemLogic : public WelfareCardLogic {
 public:
  void RefreshUI(const SignInInfoItem& item);

 private:
  void OnInit() override;
  void OnUpdate() override;
  Handle<Node> FaceFor(const SignInInfoItem& item) const;
  void OnSignInClick();

  bool _isShaking = false;
  float _secondsToShake = 0;
};

}  // namespace Tessel
