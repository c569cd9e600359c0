/*
 * Shows a tip whose content, position and lifetime come from the UIDataModule, so the opener has
 * to fill these in before the panel is shown. Showing it copies the values once, sizes the bubble
 * and then places it above or below the anchor. After that, the frame countdown or the close event
 * ends it.
 */
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

// One above the message box, whose cells open tips.
constexpr int kSortingOrder = 36;
constexpr float kHeight = 264.69f;
constexpr float kHeightWithLock = 439.26f;
constexpr float kHeadroom = 100;
constexpr float kAnchorGap = 50;
constexpr Vec2 kPivotAbove{0.5f, -0.05f};
constexpr Vec2 kPivotBelow{0.5f, 1.08f};

// A bubble with a title and a description that points at a place on the screen. It closes after its time, or at a touch
// anywhere but on what opened it.
class CommonTipPanelLogic : public BaseUIPanel {
  void OnInit() override {
    _isTip = true;
    Bind(_backImg, "BackImg");
    Bind(_descLbl, "DescLbl");
    Bind(_title, "TitleLbl");
    Bind(_lockImg, "LockImg");
    Bind(_lockLbl, "LockImg/LockLbl");
    _downPointer = {GetUIGameObject("LeftBackImg"), GetUIGameObject("RightBackImg")};
    _upPointer = {GetUIGameObject("LeftBackImg1"), GetUIGameObject("RightBackImg1")};
  }

  void OnShow() override {
    SetSortingOrder(kSortingOrder);
    RefreshUI(GameManager::GetUIDataModule());
    RefreshWhileShown({GameEvents::EVENT_CLOSE_TIP_UI}, {this, &CommonTipPanelLogic::CloseTip});
  }

  Handle<Node> AnimTran() const override { return &_backImg->GetNode(); }

  void RefreshUI(const UIDataModule& data) {
    _lockImg->SetActive(data.CommonTipShowLock);
    // Has to precede PointAt, which reads the height to choose a side.
    _backImg->SetHeight(data.CommonTipShowLock ? kHeightWithLock : kHeight);
    _descLbl->SetText(data.CommonTipDescStr);
    _title->SetText(data.CommonTipTitleStr);
    _lockLbl->SetText(data.CommonTipLockStr);
    PointAt(_rootObj->ToLocal(data.CommonTipPos));
    _closeLeftTime = data.CommonTipShowTime;
  }

  void PointAt(Vec3 anchor) {
    // Takes the root's origin as the middle of the screen, so that the top edge lies at half the
    // height. On a screen 1280 high, a bubble without a lock goes below once the anchor is above
    // 640 - 264.69 - 100 = 275.31.
    const bool goesBelow = anchor.y + _backImg->Height() + kHeadroom > ModuleConst::RealScreenHeight / 2;
    for (const Handle<Node>& half : _downPointer) half->SetActive(!goesBelow);
    for (const Handle<Node>& half : _upPointer) half->SetActive(goesBelow);
    // The pivots lie just outside the bubble and widen the gap in proportion to its height. At
    // 264.69 the bottom edge ends up about 63 above the anchor, or the top edge about 71 below it.
    _backImg->SetPivot(goesBelow ? kPivotBelow : kPivotAbove);
    _backImg->GetNode().SetLocalPosition(anchor + Vec3(0, goesBelow ? -kAnchorGap : kAnchorGap, 0));
  }

  void OnFrameUpdate(int64_t /*time*/, int delta) override {
    // Also stops the countdown from closing the panel a second time.
    if (_closeLeftTime < 1) return;

    _closeLeftTime -= delta;
    if (_closeLeftTime < 1) CloseSelf();
  }

  void CloseTip() {
    const UIDataModule& data = GameManager::GetUIDataModule();
    // Read at the time of the event, unlike the rest of the data. A touch on the opener leaves the
    // tip open.
    if (!data.CheckRaycastObj(data.OpenCommonTipsObj)) CloseSelf();
  }

  Handle<RectTransform> _backImg;
  Handle<Text> _descLbl;
  Handle<Text> _title;
  Handle<Node> _lockImg;
  Handle<Text> _lockLbl;
  std::vector<Handle<Node>> _downPointer;
  std::vector<Handle<Node>> _upPointer;
  // Milliseconds; below 1 the tip stays.
  int _closeLeftTime = 0;
};

const PanelRegistration<CommonTipPanelLogic> kRegistration(UIPanel::CommonTip);

}  // namespace
}  // namespace Tessel
