/*
 * Declares a notice's tab, which can be selected by a click or from code.
 */
#pragma once

#include "game/ui/BaseUIItem.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Tessel {

struct NoticeInfo;

// The tab of one notice.
class NoticeItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<NoticeInfo>& notice, ToggleGroup& group);
  // Call RefreshUI first, since selecting reads the notice it stores.
  void Select();

 private:
  void OnInit() override;
  void OnChanged(bool isOn);

  Handle<Toggle> _toggle;
  Handle<Text> _label;
  Handle<Node> _redDot;
  Ref<NoticeInfo> _notice;
};

}  // namespace Tessel
