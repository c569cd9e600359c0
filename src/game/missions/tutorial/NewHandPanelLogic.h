#pragma once

#include "game/missions/tutorial/NewHandCover.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class NewHandPointer;

// The tutorial's overlay. It draws the running small step from its row, and passes the taught press on to the target.
class NewHandPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

  // Whether the lesson's words, with their portrait, lie over the point of the screen.
  bool WordsCover(Vec2 screenPoint) const;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void RefreshUI();
  void RefreshMask();
  void RefreshTextBox(const NewHand& row);
  void RefreshDesc(int dataId, int64_t textId, IShareableData* data);
  void RefreshArrowPos();
  void RefreshNextAnim();
  void ShowHandAnim();
  void OnlyShowMask();
  Vec2 TargetPos() const;

  void OnMaskClick(const PointerEvent& event, NewHandEventType type);
  void OnGuideAreaClick(const PointerEvent& event, NewHandEventType type);
  // False for a press that comes too early. One that counts delays the next by `pause` milliseconds.
  bool TakePress(int pause);
  void OnQueClick();

  NewHandCover _cover;
  Ref<NewHandPointer> _hand;
  Handle<Node> _arrow;
  Handle<RectTransform> _ctrlNode;
  Handle<RectTransform> _backImg;
  Handle<Image> _girlImg;
  Handle<Text> _desc;
  Handle<Text> _desc2;
  Handle<Button> _queBtn;
  Handle<Node> _nextImg;
  Handle<Node> _shadowImg;

  int _refreshDelay = 0;  // Milliseconds until presses count.
  int64_t _canClickStamp = 0;
  int _clickCnt = 0;  // Of presses that missed the hole.
  bool _onlyShowMask = false;
};

}  // namespace Tessel
