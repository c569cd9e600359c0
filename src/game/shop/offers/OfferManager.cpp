#include "game/shop/offers/OfferManager.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/XTime.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/shop/offers/OfferPackage.h"
#include "game/shop/offers/TimedOffer.h"
#include "game/shop/payment/BankPay.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {

OfferManager::OfferManager(UIPanel panel, PopTaskType popupType, std::string rewardKey)
    : _panel(panel), _popupType(popupType), _rewardKey(std::move(rewardKey)) {}

void OfferManager::InitDiscountMainTimer(const Handle<Text>& text) {
  _mainTimerTxt = text;
}

void OfferManager::InitDiscountPanelTimer(const Handle<Text>& text) {
  _panelTimerTxt = text;
  UpdateTimerTxt();
}

void OfferManager::Open() const {
  UICollection::GetIns().OpenUI(_panel, /*anim=*/true);
}

void OfferManager::Close() const {
  UICollection::GetIns().CloseUI(_panel, /*anim=*/true);
}

bool OfferManager::IsPanelComingIn() const {
  const Ref<BaseUIPanel> panel = UICollection::GetIns().FindPanel(_panel);
  return panel && panel->IsInAnim();
}

// The package travels with its purchase, as another may be bought before a slow store has answered.
void OfferManager::OnBuyClick(const Ref<OfferPackage>& package) {
  const Ref<BankItemVO> product = package->BankItem();
  if (!product) return;

  // The store may answer late; the offer managers live for the whole run.
  const auto paid = [this, package, offerId = CurrentOffer().id](const PayRespVO&) {
    PaySuccess(*package);
    // An offer that has ended meanwhile is not booked again, nor does the one after it end in its place.
    if (CurrentOffer().id == offerId && CurrentOffer().finishTime > 0) OnBought(*package);
  };
  BankPay::Buy(product, BankPay::ResultCallback(paid), [](const PayRespVO&) { Debug::Log("pay fail"); });
  Debug::Log("buy: " + product->productId);
}

void OfferManager::PaySuccess(const OfferPackage& package) {
  const std::vector<Ref<SuperItem>> rewards = package.GetRewardItem();
  CommonHelper::GetBankReward(rewards);
  PopTaskManager::NewTask(PopTaskType::TaskReward, rewards, _rewardKey, /*distinct=*/true, /*rightNow=*/true);
}

void OfferManager::Dispose() {
  RemoveTimer();
  _entranceBtnVisible = false;
}

void OfferManager::ShowDiscountBtn(bool visible) {
  _entranceBtnVisible = visible;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_SHOW_DISCOUNT);
}

void OfferManager::StartRemainingTimer() {
  UpdateTimerTxt();
  RemoveTimer();
  // The offer managers live for the whole run.
  _remainingTimerId = XTime::Instance()->AddTimer(1, Action([this] { RemainingHandler(); }));
}

void OfferManager::RemoveTimer() {
  const int timerId = std::exchange(_remainingTimerId, 0);
  if (timerId != 0 && XTime::Instance()) XTime::Instance()->RemoveTimer(timerId);
}

void OfferManager::UpdateTimerTxt() const {
  for (const Handle<Text>& text : {_mainTimerTxt, _panelTimerTxt}) {
    if (!text) continue;

    text->SetText(CurrentOffer().RemainingTimeStr());
    Layout::RebuildNow(*text->GetNode().Parent());
  }
}

void OfferManager::QueuePopup() const {
  if (!StaticDataConst::DiscountOff) PopTaskManager::NewTask(_popupType, "DiscountPosTask", /*distinct=*/true);
}

}  // namespace Tessel
