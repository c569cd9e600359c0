/*
 * Blinks a snore effect over a map item by counting down a single timer. Switch sets both the
 * visibility and the time until the next change, and OnUpdate flips the state whenever that time
 * runs out.
 */
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "game/framework/core/VirtualTime.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {

namespace {

// Milliseconds.
constexpr int kFirstWait = 5000;
constexpr int kShowTime = 5000;
// Much shorter than the first wait: it only separates one run of the effect from the next.
constexpr int kRestartGap = 100;

// The snore over a machine that has had nothing to do for a while.
class BuildingSleepItemLogic : public BaseUIItem, public ISceneTipUI {
  void OnInit() override {
    Bind(_backImg, "Offset");
    Bind(_effectObj, "Stop_01");
    Switch(/*showing=*/false, kFirstWait);
  }

  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }

  // A refresh starts the long wait over, which also clears the state a pooled item kept from its
  // former tip.
  void RefreshUI(ISceneTipBinder& /*binder*/) override { Switch(/*showing=*/false, kFirstWait); }

  void OnUpdate() override {
    _leftTime -= VirtualTime::Delta;
    if (_leftTime > 0) return;

    // The node's own active flag serves as the state. The effect is hidden for 5000 ms, shown for
    // 5000, then hidden for 100 and shown again, so later rounds take about 5100 ms.
    const bool wasShowing = _effectObj->IsActiveSelf();
    Switch(!wasShowing, wasShowing ? kRestartGap : kShowTime);
  }

  void Switch(bool showing, int duration) {
    _effectObj->SetActive(showing);
    _leftTime = duration;
  }

  Handle<Node> _backImg;
  Handle<Node> _effectObj;
  int _leftTime = kFirstWait;
};

const ItemRegistration<BuildingSleepItemLogic> kRegistration(UIItem::BuildingSleepItem);

}  // namespace

}  // namespace Tessel
