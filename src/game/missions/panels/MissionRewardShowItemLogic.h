#pragma once

#include <array>

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class SuperItem;
class UIAnimLogic;

// One reward of a mission: it pops up, bounces, and flies to its place on the HUD. Money flies three times over.
class MissionRewardShowItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<SuperItem>& superItem);

 private:
  void OnInit() override;

  void ShowIconAnim();
  void ShowTextAnim();
  void AfterTextAnim(const std::string& name, UIAnimLogic& logic);
  void AfterIconAnim(const std::string& name, UIAnimLogic& logic);
  // The extra icons that money sends: made under the icon's parent on first use, with the icon's sprite.
  Handle<Image> CopyIcon1() { return CopyIcon(_copyIcons[0]); }
  Handle<Image> CopyIcon2() { return CopyIcon(_copyIcons[1]); }
  Handle<Image> CopyIcon(Handle<Image>& copy);
  void FlyCopy(const Handle<Image>& copy);
  void AddFlight(UIAnimLogic& anim) const;

  Handle<Node> _offset;
  Handle<Image> _icon;
  Handle<Text> _cnt;
  Ref<SuperItem> _superItem;
  std::array<Handle<Image>, 2> _copyIcons;
};

}  // namespace Tessel
