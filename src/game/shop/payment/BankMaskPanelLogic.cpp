/*
 * Shows a cover with an endlessly turning image during a purchase; each show restarts the turn and
 * hiding ends it.
 */
#include "engine/tween/Tweens.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

constexpr float kSecondsPerTurn = 2;

// Covers the screen while a purchase waits for the store.
class BankMaskPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_buyMask, "BuyMask");
    Bind(_buyMaskImg, _buyMask, "BuyMaskImg");
  }

  void OnShow() override {
    // RotateForever begins a new endless turn, so one still running from an earlier show is ended
    // first.
    Tweens::Kill(*_buyMaskImg);
    MaskShow();
  }

  void MaskShow() {
    _buyMask->SetActive(true);
    UIEx::RotateForever(*_buyMaskImg, kSecondsPerTurn, /*reverse=*/false);
  }

  void OnHide() override { Tweens::Kill(*_buyMaskImg); }

  Handle<Node> _buyMask;
  Handle<Node> _buyMaskImg;
};

const PanelRegistration<BankMaskPanelLogic> kRegistration(UIPanel::BankMask);

}  // namespace
}  // namespace Tessel
