/*
 * Shows the candy jar and lets the player buy its contents. Showing the panel fills in the fixed
 * texts, then the parts that depend on progress, and starts a timer for the countdown. Progress
 * events and successful payments run the same partial refresh, `UpdatePhy`. The panel keeps no
 * copy of the jar: it reads the shared record through `CandyManager` each time, and leaves
 * purchases and the switch to the explanation to the manager.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/events/candy/CandyManager.h"
#include "game/events/candy/CandyModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/shop/bank/BankItemVO.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/ui/widgets/GreenButton.h"

namespace Tessel {
namespace {

// Ids of localized texts. The one for `kNeedMoreText` is fetched with the missing amount as its
// argument.
constexpr int kReadyText = 1261;
constexpr int kBuyText = 1265;
constexpr int kNeedMoreText = 1300;
constexpr int kSoldOutText = 1330;

// The jar with what it would pay now, the time left and the buy button.
class CandyPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_panelRoot, "PanelRoot");
    Bind(_titleTxt, "TitleTxt");
    Bind(_timerRoot, "TimerRoot");
    Bind(_timerTxt, "TimerRoot/TimerTxt");
    Bind(_barMask, "ProgressBar/BarMask");
    Bind(_phaseTxt1, "PhaseTxt1");
    Bind(_phaseTxt2, "PhaseTxt2");
    Bind(_progressExpIcon, "ProgressBar/Image");
    Bind(_candyRewardRect, "CandyRewardItem");
    Bind(_candyRewardIcon, "CandyRewardItem/Icon");
    Bind(_candyRewardCount, "CandyRewardItem/Count");
    Bind(_jarIcon, "Jar");
    Bind(_btnTxt, "BtnTxt");
    Bind(_desTxt, "DesTxt");

    // The full jar comes by itself, maybe under a finger on its way to the map.
    const Action close{this, [this] { CloseSelf(); }};
    BindOnceIn("CloseBtn", close);
    BindOnceIn("BackBtn", close);
    BindOnceIn("HelpBtn", {this, &CandyPanelLogic::OnHelpClick});
    _buyBtn = BindOnceIn("BuyBtn", {this, &CandyPanelLogic::OnBuyClick});
  }

  void OnShow() override {
    // Only `UpdatePhy` runs on this event. Title, thresholds and price are set once per showing,
    // so a change to them appears when the panel is next shown.
    RefreshWhileShown({GameEvents::EVENT_UPDATE_CANDY_PHY}, {this, &CandyPanelLogic::UpdatePhy});
    GameManager::SetUISprite(GameManager::GetMoneyIconStr(kPhyId), _progressExpIcon.Get());
    RefreshUI();
  }

  void RefreshUI() {
    _titleTxt->SetText(GameManager::GetCandyModule().Info().title);
    _phaseTxt1->SetText(ToText(CandyManager::Jar().step1));
    _phaseTxt2->SetText(ToText(CandyManager::Jar().step2));
    // If the catalogue does not list the product, the button text and the reward icon are left as
    // they are, and the rest of the panel is still filled in.
    if (const Ref<BankItemVO> product = CandyManager::Instance().GetBankItem()) {
      _btnTxt->SetText(Localization::Get(kBuyText) + " " + product->NotFormattedPriceStr());
      GameManager::SetUISprite(product->mainItem->Icon(), _candyRewardIcon.Get());
    }

    UpdatePhy();
    StartRemainingTimer();
  }

  // Pairs with the timer started in `OnShow`. Without this the handler would go on running for a
  // hidden panel.
  void OnHide() override { XTime::Instance()->RemoveTimer(_remainingTimerId); }
  // Reports the candy task as ended without checking how the panel came to be opened.
  void OnCloseUI() override { PopTaskManager::EndCurrent(PopTaskType::TaskCandy); }
  Handle<Node> AnimTran() const override { return _panelRoot; }

  // Redraws what depends on progress or on the number of purchases. With thresholds of 100 and 200
  // and a progress of 30, the bar is filled to 0.15, the text asks for 70 more and the button is
  // disabled. At 100 the text changes to the ready one, and the button is enabled if the purchase
  // limit also allows it.
  void UpdatePhy() {
    const CandyVO& jar = CandyManager::Jar();
    _barMask->SetFillAmount(jar.FillAmount());
    GameManager::SetUISprite(jar.GetJarIcon(), _jarIcon.Get());
    UpdateBuyBtnState();
    _desTxt->SetText(jar.ProgressAvailable() ? Localization::Get(kReadyText)
                                             : Localization::Get(kNeedMoreText, jar.NeedPhy()));
    _candyRewardCount->SetText(ToText(jar.currentProgress));
    // The count has just changed and may be wider or narrower, so the layout is rebuilt at once to
    // fit icon and number.
    Layout::RebuildNow(*_candyRewardRect);
  }

  void UpdateBuyBtnState() { SetGreenButtonEnabled(*_buyBtn, CandyManager::Jar().CanBuy()); }

  void StartRemainingTimer() {
    // Shown once by hand, so the label does not keep an old time until the timer first fires.
    ShowRemainingTime();
    _remainingTimerId = XTime::Instance()->AddTimer(1, {this, &CandyPanelLogic::RemainingHandler});
  }

  void ShowRemainingTime() {
    _timerTxt->SetText(CandyManager::Jar().RemainingTimeStr());
    Layout::RebuildNow(*_timerRoot);
  }

  // Reads the time left but does not count it down; the record has to be brought up to date
  // elsewhere. At 1 or more the panel stays open, at 0 the timer is removed and the panel closes.
  void RemainingHandler() {
    ShowRemainingTime();
    if (CandyManager::Jar().remainingTime >= 1) return;

    XTime::Instance()->RemoveTimer(_remainingTimerId);
    CloseSelf();
  }

  // No callback is passed for a failed payment, so the panel itself does nothing in that case.
  void OnBuyClick() { CandyManager::Instance().Buy({this, &CandyPanelLogic::OnPaySuccess}, nullptr); }

  void OnPaySuccess() {
    UpdatePhy();
    // The refresh above has already updated the button. The message follows only when the
    // purchases have reached the limit: with a limit of 2, a count of 1 returns here and a count
    // of 2 goes on.
    if (CandyManager::Jar().LimitCountAvailable()) return;

    GameManager::ShowMessageBox(Localization::Get(kSoldOutText), GameManager::GetCandyModule().Info().title, "",
                                nullptr);
  }

  void OnHelpClick() {
    CloseSelf();
    CandyManager::Instance().OpenTutorial();
  }

  Handle<Node> _panelRoot;
  Handle<Text> _titleTxt;
  Handle<Node> _timerRoot;
  Handle<Text> _timerTxt;
  Handle<Image> _barMask;
  Handle<Text> _phaseTxt1;
  Handle<Text> _phaseTxt2;
  Handle<Image> _progressExpIcon;
  Handle<Node> _candyRewardRect;
  Handle<Image> _candyRewardIcon;
  Handle<Text> _candyRewardCount;
  Handle<Image> _jarIcon;
  Handle<Button> _buyBtn;
  Handle<Text> _btnTxt;
  Handle<Text> _desTxt;
  int _remainingTimerId = 0;
};

const PanelRegistration<CandyPanelLogic> kRegistration(UIPanel::Candy);

}  // namespace

}  // namespace Tessel
