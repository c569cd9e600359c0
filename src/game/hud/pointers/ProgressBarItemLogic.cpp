/*
 * Turns the player's remaining work time into the fill of an image. RefreshUI takes the binder,
 * and each OnUpdate then polls it, so nothing has to push progress here.
 */
#include "engine/ui/Image.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {
namespace {

// The bar that fills over the player's character while it works.
class ProgressBarItemLogic : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return Root(); }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }

  void RefreshUI(ISceneTipBinder& binder) override {
    _mb = dynamic_cast<MapItemMainPlayer*>(&binder);
    RefreshProgress();
  }

 private:
  void OnInit() override {
    Bind(_backImg, "BackImg");
    Bind(_proImg, "ProImg");
  }

  void OnUpdate() override { RefreshProgress(); }

  void RefreshProgress() {
    // A binder of another type leaves _mb null after the cast, and a total of zero would be a
    // division by zero; the bar then keeps its last fill.
    if (!_mb || _mb->CutAnimTime() <= 0) return;
    // With 500 left of 2000 the fill is 1 - 0.25 = 0.75.
    _proImg->SetFillAmount(1 - static_cast<float>(_mb->CutAnimLeftTime()) / _mb->CutAnimTime());
  }

  Handle<MapItemMainPlayer> _mb;
  Handle<Node> _backImg;
  Handle<Image> _proImg;
};

const ItemRegistration<ProgressBarItemLogic> kRegistration(UIItem::ProgressBarItem);

}  // namespace
}  // namespace Tessel
