#pragma once

#include "game/ui/BaseUIPanel.h"

namespace engine {
class InputField;
}

namespace Tessel {

class LoadingPicItemLogic;
class MyButton;

// Asks for an account name, in front of the loading picture.
class LoginPanelLogic : public BaseUIPanel {
 public:
  // The text without whatever is not an ASCII letter or digit.
  static std::string HandlerTagVaild(std::string text);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void OnLoadOver(Ref<LoadingPicItemLogic> picture);
  void ShowPicture();
  void OnLoginClick();
  void FlashPlaceholder();
  void LogIn(const std::string& name);

  Handle<InputField> _accountField;
  Handle<MyButton> _loginBtn;
  Ref<LoadingPicItemLogic> _picLogic;
};

}  // namespace Tessel
