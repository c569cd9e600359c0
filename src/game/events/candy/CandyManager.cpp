/*
 * Runs a jar that fills as the player consumes phy and can be bought while its window is open.
 * InitCandy takes the HUD labels and starts a timer that waits for the unlocking mission; once
 * that is complete, a second timer follows the window, the button and the countdown. Consumption,
 * purchases and the tutorial work on the same CandyVO in CandyModule, and changes to its progress
 * and flags are followed by SaveCandy. A purchase empties the jar, and filling can begin again.
 */
#include "game/events/candy/CandyManager.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/events/candy/CandyModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/SuperItem.h"
#include "game/shop/bank/BankItemVO.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/payment/BankPay.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr float kUnlockCheckSeconds = 3;
constexpr float kShowCheckSeconds = 1;

// Gives null for a product that is not in the catalogue, which callers have to check before they
// use it.
Ref<BankItemVO> FindProduct(const std::string& productId) {
  return ValueOr(GameManager::GetBankModule().Info().candyDict, productId);
}

}  // namespace

CandyVO& CandyManager::Jar() {
  return GameManager::GetCandyModule().Info().RuntimeData;
}

// The button stays hidden until a check has shown that the jar is open. With the switch at 0 no
// timer starts and it remains so.
void CandyManager::InitCandy(const Handle<Text>& fullTxt, const Handle<Text>& phyTxt, const Handle<Text>& timerTxt) {
  _mainCandyFullTxt = fullTxt;
  _mainCandyPhyTxt = phyTxt;
  _mainCandyTimerTxt = timerTxt;
  CandyBtnVisible(false);
  if (Jar().candySwitch != 0) StartCandyOpenTimer();
}

// Removing the old timer first keeps repeated calls from leaving two running. The new id is stored
// before the direct check, because that check removes the timer when the mission is already
// complete.
void CandyManager::StartCandyOpenTimer() {
  XTime::Instance()->RemoveTimer(_candyTimer);
  _candyTimer = XTime::Instance()->AddTimer(kUnlockCheckSeconds, {this, &CandyManager::CheckCandyOpen});
  CheckCandyOpen();
}

// The timer service may already be gone when this is called, hence the test.
void CandyManager::Stop() {
  _entranceBtnVisible = false;
  if (!XTime::Instance()) return;

  XTime::Instance()->RemoveTimer(_candyTimer);
  XTime::Instance()->RemoveTimer(_candyShowTimerId);
}

void CandyManager::Reset() {
  CandySaveData& data = Jar();
  // Assigns through the CandySaveData reference, so only the saved part goes back to its defaults
  // and the rest of the CandyVO is untouched. The time of first opening is carried over.
  data = {.firstOpenTime = data.firstOpenTime};
  CommonHelper::SaveCandy();
}

void CandyManager::CheckCandyOpen() {
  if (!GameManager::CheckMissionIsComplete(Jar().unlockTaskId)) return;

  XTime::Instance()->RemoveTimer(_candyTimer);
  CandyFunctionOpen();
}

void CandyManager::CandyFunctionOpen() {
  // The first window does not run out on a player who has not looked at the jar.
  if (Jar().IsOpen() && !Jar().FirstOpenedFlag()) {
    Jar().firstOpenTime = GameManager::ServerTime();
    CommonHelper::SaveCandy();
  }
  CandyBtnVisible(Jar().IsOpen());
  StartCandyShowTimer();
}

void CandyManager::StartCandyShowTimer() {
  XTime::Instance()->RemoveTimer(_candyShowTimerId);
  _candyShowTimerId = XTime::Instance()->AddTimer(kShowCheckSeconds, {this, &CandyManager::CheckCandyShow});
  CheckCandyShow();
}

void CandyManager::CheckCandyShow() {
  CandyVO& jar = Jar();
  // Read before the update, since the comparison below needs the state from the previous check.
  const bool wasOpen = jar.IsOpen();
  jar.UpdateStateAndRemainTime(GameManager::ServerTime());

  // The last second is missed when the game is not running then.
  const bool isLastSecond = jar.remainingTime <= 0;
  // Ends a window, either on its last second or when the state is found to have flipped. The
  // purchase count goes back to 0, so the limit applies to each window separately.
  if (isLastSecond || jar.IsOpen() != wasOpen) {
    if (wasOpen) CloseCandy();
    jar.purchasedCount = 0;
    CommonHelper::SaveCandy();
  }

  const bool isOffered = jar.IsOpen() && !isLastSecond;
  // CandyBtnVisible may refuse the request when the product is missing or the limit is reached.
  // The flag then stays false, and the request is repeated on the next tick until it is granted.
  if (isOffered != _entranceBtnVisible) CandyBtnVisible(isOffered);
  if (jar.IsOpen()) UpdateMainUICandyInfo();
}

// The argument is only a wish: the product must also be available and the purchase limit not
// reached. The event goes out even when the result is the same as before.
void CandyManager::CandyBtnVisible(bool flag) {
  _entranceBtnVisible = flag && CandyAvailable() && LimitCountAvailable();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_SHOW_CANDY);
}

// Once IsEnough holds, further consumption is dropped, with no save and no event.
void CandyManager::UpdateConsumePhy(int phy) {
  if (IsEnough()) return;

  Jar().AddProgress(phy);
  CommonHelper::SaveCandy();
  UpdateMainUICandyInfo();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_UPDATE_CANDY_PHY);
}

void CandyManager::UpdateMainUICandyInfo() {
  const bool isFull = Jar().FillAmount() >= 1;
  UIEx::SetActiveEx(_mainCandyFullTxt, isFull);
  UIEx::SetActiveEx(_mainCandyPhyTxt, !isFull);
  _mainCandyTimerTxt->SetText(Jar().RemainingTimeStr());
  // The flag lets the popup be queued once for each filling, although this runs every second.
  // PaySuccess clears it.
  if (!isFull || Jar().fullPopFlag != 0) return;

  Jar().fullPopFlag = 1;
  PopTaskManager::NewTask(PopTaskType::TaskCandy, "ShowCandyPanelTask", /*distinct=*/true);
  CommonHelper::SaveCandy();
}

void CandyManager::UpdateMainCandyUI() {
  // An order may be delivered before the HUD has handed its labels over.
  if (_mainCandyPhyTxt) _mainCandyPhyTxt->SetText(ToText(Jar().currentProgress));
  if (_mainCandyTimerTxt) _mainCandyTimerTxt->SetText(Jar().RemainingTimeStr());
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_SHOW_CANDY);
}

Ref<BankItemVO> CandyManager::GetBankItem() const {
  return FindProduct(Jar().productId);
}

void CandyManager::Buy(Action onSuccess, Action onFail) {
  const Ref<BankItemVO> product = GetBankItem();
  if (!product) return Debug::LogError("The candy jar's product is not in the catalogue: ", Jar().productId);

  // The callbacks are stored before the payment starts, because PaySuccess and PayFail call them
  // from these members. A later Buy replaces them.
  _onPaySuccess = std::move(onSuccess);
  _onPayFail = std::move(onFail);
  BankPay::Buy(product, {this, &CandyManager::PaySuccess}, {this, &CandyManager::PayFail});
  Debug::Log("buy: ", Jar().productId);
}

// Delivers a purchase that was paid for but not yet handed over, and returns true only if it did.
// The catalogue is checked here because PaySuccess uses the product without testing it.
bool CandyManager::RepairOrder(const PayRespVO& purchase) {
  if (purchase.productId != Jar().productId || !GetBankItem() || !Jar().ProgressAvailable()) return false;

  PaySuccess(purchase);
  return true;
}

// The amount is the progress, but at least step1: with step1 at 100, a progress of 250 pays 250
// and a progress of 0 pays 100. It is worked out before the jar is emptied.
void CandyManager::PaySuccess(const PayRespVO& purchase) {
  PopTaskManager::EndCurrent(PopTaskType::TaskCandy);

  CandyVO& jar = Jar();
  const Ref<SuperItem> mainItem = FindProduct(purchase.productId)->mainItem;
  // A second purchase may have emptied the jar before a slow store answered the first.
  const int count = std::max(jar.currentProgress, jar.step1);
  const std::vector rewards{MakeRef<SuperItem>(mainItem->RewardType(), mainItem->ID(), count)};
  CommonHelper::GetBankReward(rewards);
  PopTaskManager::NewTask(PopTaskType::TaskReward, rewards, "candyReward", /*distinct=*/true, /*rightNow=*/true);

  // Emptying the jar and clearing fullPopFlag go together, so that the next filling can bring up
  // the popup again. The save comes last and includes all three changes.
  ++jar.purchasedCount;
  jar.currentProgress = 0;
  jar.fullPopFlag = 0;
  UpdateMainCandyUI();
  _onPaySuccess();
  CommonHelper::SaveCandy();
}

void CandyManager::PayFail(const PayRespVO& /*purchase*/) {
  Debug::Log("pay fail");
  _onPayFail();
}

// Until the tutorial has been closed once, it is shown in place of the jar.
void CandyManager::Open() {
  if (!CandyAvailable()) return;

  if (Jar().FirstOpenedFlag()) {
    OpenCandy();
  } else {
    OpenTutorial();
  }
}

void CandyManager::OpenCandy() {
  UICollection::GetIns().OpenUI(UIPanel::Candy, /*anim=*/true);
}

void CandyManager::CloseCandy() {
  UICollection::GetIns().CloseUI(UIPanel::Candy, /*anim=*/true);
}

void CandyManager::OpenTutorial() {
  UICollection::GetIns().OpenUI(UIPanel::CandyTutorial, /*anim=*/true);
}

void CandyManager::CloseTutorial() {
  UICollection::GetIns().CloseUI(UIPanel::CandyTutorial, /*anim=*/true);
}

// The flag is set and saved before the panels change, so that the next Open goes straight to the
// jar.
void CandyManager::CandyTutorialClose() {
  Jar().firstOpenedFlag = 1;
  CommonHelper::SaveCandy();
  CloseTutorial();
  OpenCandy();
}

}  // namespace Tessel
