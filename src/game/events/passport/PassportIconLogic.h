#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class PassportInfo;

// A season pass's entrance in the HUD's right menu.
class PassportIconLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<PassportInfo>& passport);
  Ref<PassportInfo> Info() const { return _info; }
  Vec3 WorldPos() const;

 private:
  void OnInit() override;
  void OnBtnClick();

  Handle<Image> _iconImg;
  Ref<PassportInfo> _info;
};

}  // namespace Tessel
