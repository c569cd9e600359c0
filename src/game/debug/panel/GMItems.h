#pragma once

#include <string>

#include "game/debug/GMFuncClass.h"
#include "game/ui/BaseUIItem.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Tessel {

// The three kinds of row in the developer panel.

// A button that runs one cheat.
class GMQuickItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const GMFunc& cheat);

 private:
  void OnInit() override;
  void OnClick();

  Handle<Text> _txt;
  GMFunc _cheat{};
};

// A line of the command list. A click puts its command into the input field.
class GMOrderItemLogic : public BaseUIItem {
 public:
  // Without `realOrder` the text itself is the command.
  void RefreshUI(const std::string& str, const std::string& realOrder, const Handle<InputField>& input);

 private:
  void OnInit() override;
  void OnBtnClick();

  Handle<Text> _txt;
  Handle<InputField> _input;
  std::string _order;
};

enum class GMMessage { CurTime, RegDay, CurDays, CurActivityScore };

// A line of the info tab.
class GMNormalItemLogic : public BaseUIItem {
 public:
  void InitMes(GMMessage mes);
  void RefreshUI();

 private:
  void OnInit() override;

  Handle<Text> _txt;
  GMMessage _curMes = GMMessage::CurTime;
};

}  // namespace Tessel
