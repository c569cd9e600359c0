/*
 * Shows the machine's product as a scene tip and passes a tap on to ClickTips, which clears the
 * tip's flag and clicks the machine.
 */
#include "game/production/exchange/ConvertProductItemLogic.h"

#include "engine/ui/Image.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/production/exchange/MapItemExchangeMachine.h"

namespace Tessel {
namespace {

const ItemRegistration<ConvertProductItemLogic> kRegistration(UIItem::ConvertProductItem);

}  // namespace

void ConvertProductItemLogic::RefreshUI(ISceneTipBinder& binder) {
  _me = As<MapItemExchangeMachine>(binder);
  // Without a BuildingSlot row the machine has no product, and the icon stays as it was.
  if (_me->Product()) GameManager::SetUISprite(_me->Product()->Icon(), _icon.Get());
}

void ConvertProductItemLogic::OnInit() {
  ProductionTipItem::OnInit();
  Bind(_icon, "Icon");
  BindButton("BackImg", {this, &ConvertProductItemLogic::OnBtnClick});
}

void ConvertProductItemLogic::OnBtnClick() const {
  _me->ClickTips();
}

}  // namespace Tessel
