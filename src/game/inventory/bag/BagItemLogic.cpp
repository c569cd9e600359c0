/*
 * Fills one cell with an item's icon and count, and reports a tap through UIDataModule and an
 * event.
 */
#include "game/inventory/bag/BagItemLogic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemEx.h"
#include "game/staticdata/StaticDataFactory.h"

namespace Tessel {
namespace {

const ItemRegistration<BagItemLogic> kRegistration(UIItem::BagItem);

}  // namespace

void BagItemLogic::OnInit() {
  Bind(_itemIconImg, "ItemImg");
  Bind(_itemNumLbl, "NumTxt");
  _rootObj->GetComponent<Button>()->onClick.Add({this, &BagItemLogic::OnClick});
}

void BagItemLogic::RefreshUI(int id, int num, int idx) {
  _itemID = id;
  _index = idx;
  // An id without an item row leaves the count and the icon as they were.
  if (!StaticDataFactory::findItem(id)) return;

  _itemNumLbl->SetText(ToText(num));
  ItemEx::SetIconSpriteByID(id, _itemIconImg.Get(), /*isOrid=*/false);
}

void BagItemLogic::OnClick() {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  // Both values go in before the broadcast, because BagPanelLogic::OpenTip reads CurItemIndex when
  // it handles the event.
  uiData.CurItem = _itemID;
  uiData.CurItemIndex = _index;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_CLICK_ITEM);
}

}  // namespace Tessel
