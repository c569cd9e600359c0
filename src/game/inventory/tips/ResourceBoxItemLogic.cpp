/*
 * Turns a tap on the tip into the reward of whatever it hangs over. RefreshUI stores the binder
 * without looking at its type; the tap then tries it as a box and after that as a ship.
 */
#include "game/framework/gamemanager/GameManager.h"
#include "game/mapitems/boxes/MapItemBoxResource.h"
#include "game/orders/ship/MapItemShip.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/tips/ISceneTipUI.h"

namespace Tessel {
namespace {

// The tip that opens a treasure box, or collects a ship's reward.
class ResourceBoxItemLogic : public BaseUIItem, public ISceneTipUI {
 public:
  Handle<Node> TipRoot() const override { return _rootObj; }
  Handle<Node> TipAnimTran() const override { return _backImg; }
  Handle<RectTransform> TipPosTran() const override { return _backImg->GetRectTransform(); }
  void RefreshUI(ISceneTipBinder& binder) override { _mb = &binder; }

 private:
  void OnInit() override {
    Bind(_backImg, "BackImg");
    // The background itself is the button, so the whole image reacts.
    BindButton("BackImg", {this, &ResourceBoxItemLogic::OnBtnClick});
  }

  void OnBtnClick() {
    // A box ends the tap here. If the binder is neither a box nor a ship, nothing happens.
    if (const Ref<MapItemBoxResource> box = _mb.As<MapItemBoxResource>()) return box->GetBoxReward();
    if (const Ref<MapItemShip> ship = _mb.As<MapItemShip>()) GameManager::GetShipOrderModule().ReceiveReward(ship);
  }

  Handle<Node> _backImg;
  Handle<ISceneTipBinder> _mb;
};

const ItemRegistration<ResourceBoxItemLogic> kRegistration(UIItem::ResourceBoxItem);

}  // namespace

}  // namespace Tessel
