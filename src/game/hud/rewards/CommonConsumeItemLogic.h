#pragma once

#include <string>

#include "game/ui/BaseUIItem.h"

namespace Tessel {

// An icon and a text that float away, to show what has just been spent.
class CommonConsumeItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const std::string& iconPic, const std::string& content);

  // Both call back when the fade ends, and leave the hiding to the caller.
  void ShowUpDisapper(Action callback);
  void ShowDownDisapper(Action callback);

 private:
  void OnInit() override;
  void Fade(float seconds, float delay, Action callback);

  Handle<Image> _icon;
  Handle<Text> _txt;
};

}  // namespace Tessel
