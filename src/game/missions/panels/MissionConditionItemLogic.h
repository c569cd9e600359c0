#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class BaseMissionInfo;
class MissionActionBase;
class MyButton;

// One condition of an unfolded mission, with the button that shows the way.
class MissionConditionItemLogic : public BaseUIItem {
 public:
  // Hides itself when the mission has no such condition. The rows of a mission share `hasShowArrow`, so that only the
  // first open one shows the assistant's arrow.
  void RefreshUI(const Ref<BaseMissionInfo>& mission, int index, bool& hasShowArrow);
  // Makes the button of an open condition blink, unless an earlier one does. Returns whether it blinks.
  bool CheckNewHandHint(bool hasHint);
  Handle<Node> NewHandObj() const;

 private:
  void OnInit() override;
  void RefreshTexts();
  void OnQueClick();

  Handle<Image> _iconImg;
  Handle<MyButton> _queBtn;
  Handle<Image> _okImg;
  Handle<Text> _descLbl;
  Handle<Text> _cntLbl;
  Handle<Node> _divider;
  Handle<Node> _arrow;
  float _initY = 0;
  Ref<BaseMissionInfo> _taskInfo;
  Ref<MissionActionBase> _action;
};

// One condition of a folded mission: its icon and its count.
class MissionConditionIconItemLogic : public BaseUIItem {
 public:
  // True when the condition is met, or the mission has none at that index.
  bool RefreshUI(const BaseMissionInfo& mission, int index);

 private:
  void OnInit() override;

  Handle<Image> _iconImg;
  Handle<Node> _okImg;
  Handle<Text> _cntLbl;
};

}  // namespace Tessel
