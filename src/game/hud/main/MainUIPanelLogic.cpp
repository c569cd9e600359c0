/*
 * Runs the main HUD as a coordinator: it binds the fixed nodes once, hands the detailed work to
 * its sections, and decides from the newest state in `UIDataModule` what is visible. Showing,
 * state events, unlocks and scene entry all lead to `RefreshMainUIState`, which passes the state
 * on to the sections that depend on it. The frame update reopens the click gate, ticks the
 * sections and ends a screen lock that has run out. Lock requests and their result also travel
 * through `UIDataModule`, so other code needs no pointer to this panel.
 */
#include "game/hud/main/MainUIPanelLogic.h"

#include "engine/device/SystemInfo.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/map/model/MMapConst.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/shop/bank/BankModule.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const PanelRegistration<MainUIPanelLogic> kRegistration(UIPanel::Main);

// Milliseconds.
constexpr int kMaxLockTime = 1000;
constexpr int kCountdownPeriod = 1000;

// Looks only at the popup task that is current. It counts while it is a function-open task that is
// not over, and its first int parameter holds the function as a number.
bool IsBeingAnnounced(FunctionType fType) {
  const Ref<PopTaskBase> task = PopTaskManager::Current();
  return task && task->TaskType() == PopTaskType::FunctionOpen && !task->IsOver() &&
         task->ParamInt1() == static_cast<int>(fType);
}

}  // namespace

void MainUIPanelLogic::OnInit() {
  Bind(_topLeft, "TopLeft");
  Bind(_top, "Top");
  Bind(_topRight, "TopRight");
  Bind(_setBg, "SetBg");
  Bind(_back, "Back");
  for (const char* name : {"PhyAddBtn", "GoldAddBtn", "DiamondAddBtn", "LeftMenu", "RightMenu"}) {
    _addButtonsAndMenus.push_back(GetUIGameObject(name));
  }
  // These masks are the counterpart of the nodes above: `SetAddAndTipsVisible` shows one group
  // exactly when it hides the other.
  _counterMasks = {GetUIGameObject("LeftMask"), GetUIGameObject("RightMask")};
  // These three may be absent from the layout, so their handles can stay null and code that uses
  // them directly has to check first.
  _lockScreenBtn = FindOptional("LockScreenBtn");
  _statusRoot = FindOptional("StatusRoot");
  _sysInfo = FindOptional<Text>("SysInfo");
  BindButton("Back", {this, &MainUIPanelLogic::OnBackClick});

  // This list serves `Init` only. A new section also has to be added by hand to `OnShow`,
  // `OnFrameUpdate` or `RefreshMainUIState` where it needs those calls.
  const std::initializer_list<HudSection*> sections{&_counters,       &_arrivals,      &_tips, &_menus,
                                                    &_gifts,          &_bottomButtons, &_bomb, &_settingsBar,
                                                    &_missionButtons, &_saveSign};
  for (HudSection* section : sections) section->Init();
}

void MainUIPanelLogic::OnShow() {
  // `RefreshMainUIState` returns early without a state or a scene, so these two calls give the add
  // buttons and the backdrop a defined start.
  SetAddAndTipsVisible(true);
  _back->SetActive(false);

  _counters.OnShow();
  _tips.OnShow();
  _bomb.OnShow();
  _settingsBar.OnShow();
  _menus.OnShow();
  _missionButtons.OnShow();
  _bottomButtons.OnShow();
  _gifts.OnShow();
  _arrivals.OnShow();
  GameManager::GetBankModule().RefreshBankData();

  // Comes after the sections' `OnShow`, so that the current state is applied on top of what they
  // set up.
  RefreshMainUIState();
  ListenToStateChanges();
}

void MainUIPanelLogic::ListenToStateChanges() {
  RefreshWhileShown(
      {GameEvents::EVENT_ADD_MAIN_UI_STATE, GameEvents::EVENT_REMOVE_MAIN_UI_STATE,
       GameEvents::EVENT_CLEAR_ALL_MAIN_UI_STATE, GameEvents::EVENT_SHOW_CANDY, GameEvents::EVENT_SHOW_DISCOUNT,
       GameEvents::EVENT_REFRESH_ONLINEAWARD, GameEvents::EVENT_GIFT_BAG_REFRESH},
      {this, &MainUIPanelLogic::RefreshMainUIState});
  // The same event is in the list above too, so one gift bag refresh runs both handlers.
  RefreshWhileShown({GameEvents::EVENT_GIFT_BAG_REFRESH}, {&_bottomButtons, &HudBottomButtons::RefreshGiftRed});
  RefreshWhileShown({GameEvents::EVENT_MAP_REFRESH, GameEvents::EVENT_START_SHOW_FUNCTION_UNLOCK,
                     GameEvents::EVENT_END_SHOW_FUNCTION_UNLOCK},
                    {this, &MainUIPanelLogic::RefreshLayoutAndState});
  RefreshWhileShown({GameEvents::EVENT_MAP_LOADING_OVER}, {this, &MainUIPanelLogic::OnSceneEntered});
  RefreshWhileShown({GameEvents::EVENT_SHOW_MAIN_UI_LOCK}, {this, &MainUIPanelLogic::StartLockScreen});
  // This handler needs the event's tag to know which function opened, unlike the plain refreshes
  // above.
  ListenWhileShown(GameEvents::EVENT_FUNCTION_OPEN, {this, &MainUIPanelLogic::OnFunctionOpen});
}

void MainUIPanelLogic::OnVisableChange() {
  if (_rootObj->IsActiveSelf()) _counters.Redraw();
  RefreshMainUIState();
}

// Stores the rectangle along with publishing the button positions, so that the comparison in
// `OnFrameUpdate` stays quiet until the HUD moves again.
void MainUIPanelLogic::AfterAdapt() {
  _publishedRect = _rootTransform->WorldRect();
  _arrivals.RefreshMainUIBtnPos();
}

void MainUIPanelLogic::OnFrameUpdate(int64_t time, int delta) {
  // Reopens `TakeClick` for this frame. Without the reset, the first click taken would block the
  // later ones for good.
  _hasClickBtn = false;
  if (_rootTransform->WorldRect() != _publishedRect) AfterAdapt();

  _missionButtons.OnTaskAnimUpdate(time, delta);
  _tips.RefreshRecovePhyTime();
  _gifts.ReSetFaceBookBtn();
  LockScreenUpdate();
  _counters.OnFrameUpdate(delta);
  _bottomButtons.OnFrameUpdate(delta);

  // The timer starts at 0, so the first frame refreshes at once. With frames of 16 ms the next
  // refresh comes 63 frames later, at 1008 ms, because the overshoot is dropped and not carried
  // over.
  _timeToCountdowns -= delta;
  if (_timeToCountdowns <= 0) {
    _timeToCountdowns = kCountdownPeriod;
    _gifts.RefreshOnlineAward();
    _menus.RefreshBuffTime();
  }
  _settingsBar.UpdateBar();
  _saveSign.Refresh();
  RefreshStatus();
}

void MainUIPanelLogic::OnSceneEntered() {
  _missionButtons.RefreshMissionBtn();
  RefreshLayoutAndState();
  _settingsBar.OnSceneEntered();
  _menus.OnSceneEntered();
}

// The tag carries the opened `FunctionType` as a number. For `Online` it leaves a request in
// `UIDataModule` for the online gift to pop up.
void MainUIPanelLogic::OnFunctionOpen(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
  RefreshLayoutAndState();
  if (tag == static_cast<int>(FunctionType::Online)) GameManager::GetUIDataModule().NeedPopOnlineGift = true;
}

void MainUIPanelLogic::RefreshLayoutAndState() {
  _bottomButtons.RefreshMarketBtn();
  RefreshMainUIState();
}

// Without a state or a scene it logs and leaves the HUD as it was, which is why both checks stand
// before the first change.
void MainUIPanelLogic::RefreshMainUIState() {
  const Ref<MainUIStatePara> state = GameManager::GetUIDataModule().CurMainUIStatePara();
  if (!state) return Debug::LogError("当前主界面状态参数为空！！");
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  if (!scene) return Debug::LogError("刷新主界面当前场景为空！！");

  _topLeft->SetActive(state->showExpAndPhy);
  _top->SetActive(state->showExpAndPhy);
  _topRight->SetActive(state->showGoldAndDiamond);
  // Two conditions must hold here: the state asks for the element and the player has unlocked its
  // function. The add buttons below follow the same pattern with `Charge`.
  _setBg->SetActive(state->showSet && GameManager::GetFunctionOpen(FunctionType::Setting));
  SetAddAndTipsVisible(state->showAddBtn && GameManager::GetFunctionOpen(FunctionType::Charge));

  _missionButtons.ApplyState(*state, *scene);
  _gifts.ApplyState(*state);
  _menus.ApplyState(*state);
  _bottomButtons.ApplyState(*state, *scene);

  _back->SetActive(state->blur);
  // The state also picks the backdrop's place among its siblings. While the backdrop is hidden,
  // the old index is left alone.
  if (state->blur) _back->SetSiblingIndex(state->blurLayer);
}

// An unlocked function still gives false while its popup task is running, and after that until
// `GetHasShowAnim` reports the animation as shown.
bool MainUIPanelLogic::IsAnnounced(FunctionType fType) {
  return GameManager::GetFunctionOpen(fType) && !IsBeingAnnounced(fType) &&
         GameManager::GetFunctionOpenModule().GetHasShowAnim(fType);
}

void MainUIPanelLogic::SetAddAndTipsVisible(bool flag) {
  for (const Handle<Node>& node : _addButtonsAndMenus) node->SetActive(flag);
  for (const Handle<Node>& mask : _counterMasks) mask->SetActive(!flag);
}

// A backdrop that has outlived its panel is cleared away, so that it cannot trap the player.
void MainUIPanelLogic::OnBackClick() {
  // `TakeClick` stands first on purpose of order: the tap uses up the frame's click even when the
  // running guide then rejects it.
  if (!TakeClick() || NewHandManager::IsGuilding()) return;

  UIDataModule& data = GameManager::GetUIDataModule();
  const Ref<MainUIStatePara> state = data.CurMainUIStatePara();
  // If the state allows closing by tap, its panel is closed, or the states are cleared when that
  // panel is not showing. If there is no state or it forbids this, the tap does nothing as long as
  // some panel is open.
  if (state && state->clickBlurCloseUI) {
    if (UIManager().IsUIShow(state->uiUID)) return UIManager().CloseUI(state->uiUID, state->closeUIShowAnim);
    data.ClearAllMainUIState();
    Debug::LogError("主界面遮罩显示，但是当前状态的界面并不在！");
  } else if (!UIManager().HaveUIShow()) {
    Debug::LogError("主界面遮罩显示，但是没有任何界面打开！");
    data.ClearAllMainUIState();
  }
}

void MainUIPanelLogic::StartLockScreen() {
  SetLockScreen(true);
  const int lockTime = GameManager::GetUIDataModule().LockMainUITime;
  if (lockTime > kMaxLockTime) Debug::LogError("锁屏时间超过1秒，重置为1秒！");
  // A request of 300 ends 300 ms from now, while one of 2500 is logged and ends after 1000. A
  // request of 0 is over at the next `LockScreenUpdate`.
  _lockEndStamp = VirtualTime::CurTime + std::min(lockTime, kMaxLockTime);
}

// Keeps three things in step: the flag that other code reads, the local flag for the timeout, and
// the node in the layout. Change them together through here.
void MainUIPanelLogic::SetLockScreen(bool lock) {
  GameManager::GetUIDataModule().IsLockMainUI = lock;
  _lockScreen = lock;
  UIEx::SetActiveEx(_lockScreenBtn, lock);
}

void MainUIPanelLogic::LockScreenUpdate() {
  // An active lock node counts as a lock even if `_lockScreen` is false. Its end stamp is then an
  // old one or 0, so the node is switched off on the next check.
  const bool isBlocked = _lockScreen || (_lockScreenBtn && _lockScreenBtn->IsActiveSelf());
  if (isBlocked && VirtualTime::CurTime >= _lockEndStamp) SetLockScreen(false);
}

void MainUIPanelLogic::RefreshStatus() {
  UIEx::SetActiveEx(_statusRoot, ModuleConst::DEBUG_ACTIVE);
  // This runs on each frame update, so leaving here spares the formatting when the debug display
  // is off.
  if (!ModuleConst::DEBUG_ACTIVE || !_sysInfo) return;

  _sysInfo->SetText(Format("dvcmem:{0}\r\ndvcgmem:{1}\r\ndvcfrqc:{2}\r\ndvclv:{3}\r\nfrate:{4:f2}\r\n",
                           SystemInfo::MemoryMegabytes(), SystemInfo::GraphicsMemoryMegabytes(),
                           SystemInfo::ProcessorMegahertz(), MMapConst::QualityLimit, VirtualTime::FPS()));
}

}  // namespace Tessel
