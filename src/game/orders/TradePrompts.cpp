/*
 * Builds the prompts about diamonds and missing items, and hands them to GameManager to show. The
 * functions keep no state of their own. PriceBox and AskToSpeedUp check no balance, so their onPay
 * callback has to do it, while OfferMissing checks in its own callback. A search for an item
 * either starts leading the player there or ends in a hint.
 */
#include "game/orders/TradePrompts.h"

#include "engine/scene/Node.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

constexpr int kBoxTitleText = 1010;
constexpr int kSpeedUpQuestionText = 1082;
constexpr int kWaitIsOverText = 1310;
constexpr int kNoSourceText = 20006;
constexpr int kSourceLightTime = 5000;

void ShowHint(int textId) {
  GameManager::ShowHint(Localization::Get(textId));
}

}  // namespace

// Having exactly the price is enough. Nothing is spent here, so the caller still has to make the
// payment.
bool TradePrompts::CheckDiamonds(int price) {
  if (GameManager::GetItemCnt(kDiamondId) >= price) return true;

  GameManager::ShowBuyDiamond(/*isClick=*/false);
  return false;
}

Ref<MessageBoxInfo> TradePrompts::PriceBox(std::string content, int price, Action onPay) {
  Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kBoxTitleText);
  box->content = std::move(content);
  box->showOk = false;
  box->showConsumeBtn = true;
  box->moneyType = kDiamondId;
  box->price = price;
  box->consumeCallback = std::move(onPay);
  return box;
}

// The price is called once here for the first amount, and only then moved into the box, which
// calls it again for later amounts. Moving it earlier would leave nothing to call.
void TradePrompts::AskToSpeedUp(Callback<int()> price, Action onPay) {
  const Ref<MessageBoxInfo> box = PriceBox(Localization::Get(kSpeedUpQuestionText), price(), std::move(onPay));
  box->icon = "UI/common/main_icon";
  box->consumeCntFunc = std::move(price);
  box->frameRefreshConsume = true;
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

void TradePrompts::ShowWaitIsOver() {
  ShowHint(kWaitIsOverText);
}

void TradePrompts::OfferMissing(const std::vector<Ref<SuperItem>>& items, int price, const std::vector<UIPanel>& panels,
                                const std::string& source) {
  // The copies let the purchase run after the caller's list and source text are gone. The balance
  // is checked on the tap, since it may have changed while the offer was open.
  const auto buy = [items, price, source] {
    if (!CheckDiamonds(price)) return;
    ItemHelper::FullLackItems(kDiamondId, price, items, source, /*fly=*/false, ItemFlyType::Normal);
  };
  GameManager::ShowDiamondBuyItem(items, price, panels, Action(buy), /*closeCallback=*/{});
}

void TradePrompts::ShowItemTip(const SuperItem& item, const Node& at, int showTime) {
  // A HintID of 0 means that the item is not locked; another value is the id of the text that says
  // why.
  const int lockText = item.HintID();
  const bool isLocked = lockText != 0;
  GameManager::ShowCommonTip(item.Name(), item.Desc(), at.Position(), showTime, isLocked,
                             isLocked ? Localization::Get(lockText) : "");
}

void TradePrompts::ShowHeldItemTip(const Ref<SuperItem>& item, Node& held) {
  // The node is recorded even when there is no item to describe.
  GameManager::GetUIDataModule().OpenCommonTipsObj = &held;
  if (item) ShowItemTip(*item, held);
}

bool TradePrompts::FindSource(int itemId) {
  return GetWayMoudule::Get().FindWays(WayType::Item, /*sceneId=*/0, itemId, /*findInFog=*/true, /*moveCamera=*/true,
                                       kSourceLightTime);
}

bool TradePrompts::FindSourceOrDescribe(int itemId) {
  if (FindSource(itemId)) return true;

  const Ref<Item> row = StaticDataFactory::findItem(itemId);
  // A row's description is a text id like the fallback, so both go through the same lookup.
  ShowHint(row ? row->getDesc() : kNoSourceText);
  return false;
}

void TradePrompts::ShowNoSource() {
  ShowHint(kNoSourceText);
}

}  // namespace Tessel
