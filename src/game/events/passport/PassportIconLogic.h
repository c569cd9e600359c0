#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class PassportInfo;

// A season pass's entrance in the HUD's right menu.
// TODO(events)
class PassportIconLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<PassportInfo>& passport) {}
  Ref<PassportInfo> Info() const { return nullptr; }
  Vec3 WorldPos() const { return {}; }
};

}  // namespace Tessel
