#pragma once

#include <string>
#include <vector>

#include "game/ui/BaseUIPanel.h"

namespace engine {
class InputField;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine

namespace Tessel {

class CommonHintItemLogic;
class GMNormalItemLogic;

// The developer panel: a command line, a button for each cheat, and a few live figures.
class GMPanelLogic : public BaseUIPanel {
 public:
  // Appends a line to the command list. A click on it enters `realOrder`, or else the line itself.
  void AddTip(const std::string& tip, const std::string& realOrder = {});
  void ShowHint(const std::string& text);
  void OnCloseClick() { CloseSelf(/*anim=*/false); }
  // Runs the command at `index` of the command table with the first three numbers; no command takes a fourth.
  void ExtuceCommond(int index, int value, int count, int third, int fourth);

 private:
  static constexpr int kRefreshGap = 1000;

  void OnInit() override;
  void OnShow() override;
  void OnFrameUpdate(int64_t time, int delta) override;

  void InitAllOrder();
  void InitAllMes();
  void RefreshUI();
  void RefreshAllMes();
  void OnMenu1Change(bool isOn);
  void OnMenu2Change(bool isOn);
  void OnMenu3Change(bool isOn);
  void ShowPart(const Handle<Node>& shown);
  void OnExcuteClick();

  Handle<Node> _inputPart;
  Handle<Node> _quickPart;
  Handle<Node> _normalPart;
  Handle<Toggle> _menu2;
  Handle<ScrollRect> _inputList;
  Handle<Node> _inputGrid;
  Handle<InputField> _inputField;
  Handle<Node> _quickGrid;
  Handle<Node> _normalGrid;
  Handle<Text> _fps;
  Handle<CommonHintItemLogic> _hint;
  std::vector<Handle<GMNormalItemLogic>> _allmes;
  int _refreshLeft = kRefreshGap;
};

}  // namespace Tessel
