/*
 * Shows the seconds left on a placed bomb, driven by EVENT_BOMB_STATE and not by the object the
 * tip is attached to. The placed tag starts the countdown, OnUpdate takes the frame time off it,
 * and the gone-off tag stops it and restores the start time for the next bomb.
 */
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/UIEx.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {
namespace {

// Times are counted in thousandths of a second, and the label shows whole seconds.
constexpr int kSecond = 1000;
constexpr int kStartTime = 4 * kSecond;
constexpr int kBounceBelow = 3 * kSecond;

// The tags of EVENT_BOMB_STATE.
constexpr int kPlaced = 1;
constexpr int kGoneOff = 2;

// The countdown over a bomb from the HUD.
class BombTipItemLogic : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }
  void RefreshUI(ISceneTipBinder& /*binder*/) override {}

 private:
  void OnInit() override {
    Bind(_backImg, "BackImg");
    Bind(_cnt, "Cnt");
    TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_BOMB_STATE,
                                                         {this, &BombTipItemLogic::OnBombState});
  }

  void OnBombState(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
    if (tag != kPlaced && tag != kGoneOff) return;

    _isCounting = tag == kPlaced;
    // Reset before the text is set, so the label is back at 4 when the next bomb is placed.
    if (tag == kGoneOff) _bombTime = kStartTime;
    _cnt->SetText(ToText(_bombTime / kSecond));
  }

  void OnUpdate() override {
    if (!_isCounting) return;

    const int shown = _bombTime / kSecond;
    _bombTime -= VirtualTime::Delta;
    // The text is touched when the whole second changes. From 4000, a frame of 16 leaves 3984 and
    // the label goes from 4 to 3.
    if (_bombTime / kSecond == shown) return;

    _cnt->SetText(ToText(_bombTime / kSecond));
    // The label bounces as it changes to 2 and below; at the change to 3 the time is normally
    // still above 3000.
    if (_bombTime < kBounceBelow) UIEx::ShowQTan(_cnt->GetNode());
  }

  Handle<Node> _backImg;
  Handle<Text> _cnt;
  bool _isCounting = false;
  int _bombTime = kStartTime;
};

const ItemRegistration<BombTipItemLogic> kRegistration(UIItem::BombTipItem);

}  // namespace

}  // namespace Tessel
