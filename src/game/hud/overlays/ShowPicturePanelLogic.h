#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

// One large picture with an optional caption, for a story or a building. The opener leaves `ShowPicIcon`, `PicOffset`,
// `picTextId` and `HideClose` on the blackboard; with `HideClose` only the opener can close it.
class ShowPicturePanelLogic : public BaseUIPanel {
 public:
  void RefreshUI();

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void ClosePanel();

  Handle<Image> _iconImg;
  Handle<Text> _txt;
  Handle<Button> _okBtn;
  Vec2 _initPos;
};

}  // namespace Tessel
