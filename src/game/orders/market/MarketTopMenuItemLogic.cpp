/*
 * Runs one tab button of the market. Choosing it stores its index as the current tab and
 * broadcasts a refresh, on which the panel builds that tab's cards. The overload of RefreshUI with
 * an index has to run first, since the entries and the count of new ones are looked up by that
 * index.
 */
#include "game/orders/market/MarketTopMenuItemLogic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/orders/market/MarketInfo.h"
#include "game/orders/market/MarketModule.h"
#include "game/orders/market/MarketTutorial.h"

namespace Tessel {
namespace {

const ItemRegistration<MarketTopMenuItemLogic> kRegistration(UIItem::MarketTopMenuItem);

}  // namespace

void MarketTopMenuItemLogic::OnInit() {
  Bind(_redImg, "RedImg");
  Bind(_cntTxt, "RedImg/CntLbl");
  _toggle = GetNode().GetComponent<Toggle>();
  _toggle->onValueChanged.Add({this, &MarketTopMenuItemLogic::OnToggleClick});
}

void MarketTopMenuItemLogic::RefreshUI(int index, ToggleGroup* group) {
  _index = index;
  _toggle->SetGroup(group);
  // The last digit picks the state: tab 2 uses shop_icon21 normally and shop_icon22 when selected.
  GameManager::SetUISprite(Format("UI/shop/shop_icon{0}1", index), GetUIComponet<Image>("NormalIcon").Get());
  GameManager::SetUISprite(Format("UI/shop/shop_icon{0}2", index), GetUIComponet<Image>("SelectIcon").Get());
  RefreshUI();
}

void MarketTopMenuItemLogic::RefreshUI() {
  const bool wasShown = GetNode().IsActiveSelf();
  const bool hasOffers = !GameManager::GetMarketModule().GetMarketListByTag(_index).empty();
  const bool isCurrent = _index == GameManager::GetUIDataModule().LastMarketIndex;
  // A tab that was hidden while on could otherwise come back lit beside the current one.
  if (!wasShown && !isCurrent) _toggle->SetOn(false);

  SetActive(hasOffers);
  if (!hasOffers) return;

  if (isCurrent) _toggle->SetOn(true);
  RefreshRed();
}

void MarketTopMenuItemLogic::RefreshRed() {
  const int newCnt = GameManager::GetMarketModule().NewCnt(_index);
  // The badge is hidden on the tab that is on, whose cards are already before the player.
  _redImg->SetActive(!_toggle->IsOn() && newCnt > 0);
  _cntTxt->SetText(ToText(newCnt));
}

void MarketTopMenuItemLogic::RefreshNewHand(bool force) {
  _toggle->SetInteractable(!force && !MarketTutorial::TeachesDragging());
}

void MarketTopMenuItemLogic::OnToggleClick(bool isOn) {
  if (isOn) {
    // Stored before the broadcast, because the listeners read it to know which entries to show.
    GameManager::GetUIDataModule().LastMarketIndex = _index;
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MARKET_REFRESHUI);
  }
  // Runs for the tab switched off as well, whose badge may now have to appear.
  RefreshRed();
}

}  // namespace Tessel
