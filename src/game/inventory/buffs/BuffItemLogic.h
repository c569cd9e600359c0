#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class BuffInfo;

// The HUD's cell for one buff and its time left. A tap opens the buff's panel.
class BuffItemLogic : public BaseUIItem {
 public:
  // These two change nothing for a buff that has run out.
  void RefreshUI(const Ref<BuffInfo>& info);
  void RefreshTime();
  void UnloadImg();

 private:
  void OnInit() override;
  void OnBtnClick();

  Handle<Image> _buffIcon;
  Handle<Text> _timeLbl;
  Ref<BuffInfo> _buffInfo;
};

}  // namespace Tessel
