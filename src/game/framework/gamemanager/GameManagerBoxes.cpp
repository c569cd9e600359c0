/*
 * Fills in message box records and either queues them as popup tasks or opens their panel at once.
 * Boxes that ask for a payment start from one helper, which pairs the question with a price and
 * the action to run on payment. Buying gold works out the price from the shortfall, and turns to
 * the diamond bank if the diamonds don't suffice when the player pays.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "game/framework/log/Debug.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/orders/TradePrompts.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/Options.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/ui/messagebox/MessageBoxPanelLogic.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kSpeedUpQuestionText = 1073;
constexpr int kBuyItemsQuestionText = 1074;
constexpr int kBuyGoldQuestionText = 1083;
constexpr int kFunctionClosedTitleText = 1279;
constexpr int kFunctionClosedText = 2028;

constexpr int kSecondBox = 1;
constexpr float kGoldAmountOffsetY = -110;
// The option counts thousandths of the gold that one diamond buys.
constexpr float kGoldOptionUnit = 0.001f;

Ref<MessageBoxInfo> PurchaseBox(int questionText, int price, Action onPay) {
  return TradePrompts::PriceBox(Localization::Get(questionText), price, std::move(onPay));
}

int DiamondPriceOfGold(int gold) {
  // With an option of 2500, one diamond buys 2.5 gold. A lack of 101 gold then comes to 40.4
  // diamonds, which is rounded up to 41 so that the price covers the whole amount.
  const float goldPerDiamond =
      static_cast<float>(Options::GetIntOption(OptionId::OP_GOLD_DIAMOND_PRICE)) * kGoldOptionUnit;
  return std::max(CeilToInt(static_cast<float>(gold) / goldPerDiamond), 1);
}

void BuyGold(int gold, int price) {
  // Checked on payment and not when the box is made, because the box may wait in the queue while
  // diamonds are spent elsewhere.
  if (GameManager::GetItemCnt(kDiamondId) < price) return GameManager::ShowBuyDiamond(/*isClick=*/false);

  ItemHelper::ItemChangeGold(kDiamondId, price, kGoldId, gold, "BuyCoin;" + ToText(kGoldId), /*fly=*/true,
                             ItemFlyType::Normal);
}

}  // namespace

void GameManager::ShowMessageBox(const Ref<MessageBoxInfo>& mesBoxInfo, bool popTask) {
  if (popTask) {
    PopTaskManager::NewTask(
        PopTaskType::TaskMessageBox,
        {.pstr2 = mesBoxInfo->distinctKey, .obj1 = Ref<Object>(mesBoxInfo), .isDistinct = mesBoxInfo->isDistinct});
  } else {
    MessageBoxPanelLogic::Open(mesBoxInfo, UIPanel::MessageBox);
  }

  // Reached on both paths, so for a queued box the discount checks start when it is queued, not
  // when the player sees it.
  if (mesBoxInfo->moneyType != kDiamondId) return;
  DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::CloseResShop, 1);
  DiscountProManager::Instance().StartTriggerPoint(DiscountProTriggerType::CloseResShop);
}

void GameManager::ShowMessageBox(const std::string& content, const std::string& title, const std::string& icon,
                                 Action okCallback) {
  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->content = content;
  box->title = title;
  box->icon = icon;
  box->okCallback = std::move(okCallback);
  ShowMessageBox(box, /*popTask=*/true);
}

void GameManager::ShowMessageBox2(const Ref<MessageBoxInfo>& mesBoxInfo) {
  // This writes to the caller's own record, which keeps the index afterwards.
  mesBoxInfo->index = kSecondBox;
  MessageBoxPanelLogic::Open(mesBoxInfo, UIPanel::MessageBox2);
}

void GameManager::ShowFunCloseBox() {
  ShowMessageBox(Localization::Get(kFunctionClosedText), Localization::Get(kFunctionClosedTitleText),
                 "UI/common/common__icon_tuichu", nullptr);
}

void GameManager::ShowDiamondBuyItem(const std::vector<Ref<SuperItem>>& items, int diamondCnt,
                                     const std::vector<UIPanel>& closeUIs, Action callback, Action closeCallback) {
  const Ref<MessageBoxInfo> box = PurchaseBox(kBuyItemsQuestionText, diamondCnt, std::move(callback));
  box->items = items;
  box->showItems = true;
  box->showBg = true;
  box->forceHideGlass = false;
  box->findItem = true;
  box->closePanelIds = closeUIs;
  box->closeCallback = std::move(closeCallback);
  ShowMessageBox(box, /*popTask=*/true);
}

void GameManager::ShowSpeedUpMessageBox(Callback<int()> consumeCntFunc, Action consumeCallback) {
  if (!consumeCntFunc) return Debug::LogError("展示钻石加速，缺少获取加速钻石的函数！");

  // The opening price is asked for here, before the function is moved into the box below; the
  // other order would call a function that has been moved away.
  const Ref<MessageBoxInfo> box = PurchaseBox(kSpeedUpQuestionText, consumeCntFunc(), std::move(consumeCallback));
  box->icon = "UI/common/main_icon";
  box->consumeCntFunc = std::move(consumeCntFunc);
  box->frameRefreshConsume = true;
  ShowMessageBox(box, /*popTask=*/true);
}

void GameManager::ShowBuyGold(int needGold, const std::string& /*source*/) {
  // Only the shortfall is sold: with 380 gold in the bag and 500 needed, the offer is for 120.
  // Enough gold means no box.
  const int lack = needGold - GetItemCnt(kGoldId);
  if (lack <= 0) return;

  const int price = DiamondPriceOfGold(lack);
  // Amount and price are copied into the action, so the player pays for what the box showed even
  // if the gold count changes meanwhile.
  const Ref<MessageBoxInfo> box =
      PurchaseBox(kBuyGoldQuestionText, price, Action([lack, price] { BuyGold(lack, price); }));
  box->icon = GetMoneyIconStr(kGoldId);
  box->showNum = true;
  box->numStr = ToText(lack);
  box->numOffsetY = kGoldAmountOffsetY;
  ShowMessageBox(box, /*popTask=*/true);
}

void GameManager::ShowBuyCoin() {
  if (!StaticDataConst::RechageShopOff) ShowBank(BankType::Coin);
}

void GameManager::ShowBuyDiamond(bool isClick) {
  // Leaving before the trace keeps the bank events from counting openings that did not happen.
  if (StaticDataConst::RechageShopOff) return;

  TraceLog(isClick ? BIEvent::kOpenbankclick : BIEvent::kOpenbankauto);
  ShowBank(BankType::Diamond);
}

void GameManager::ShowBank(BankType bankType) {
  GetBankModule().ShowBank(bankType);
}

}  // namespace Tessel
