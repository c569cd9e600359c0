/*
 * Leads a signed-in account through the session check, the login, the sending of kept changes and
 * the import of the save, then enters the world. Entering the stage or a login event with tag 0
 * starts this road, and StartRoad lets only one run. A failure ends the road and leaves behind a
 * timer that opens the SDK session again, a time stamp that OnFrameUpdate turns into the net box,
 * or a box with the server's reason. An answer to either box that asks for another try starts at
 * TryLogin, without a new session check.
 */
#include "game/net/login/CheckLoginStage.h"

#include "game/boot/stages/GameStageFactory.h"
#include "game/boot/stages/StageManager.h"
#include "game/events/mail/MailModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/net/NetManager.h"
#include "game/net/connection/SaveTaskNewNew.h"
#include "game/net/connection/UnsavedProgress.h"
#include "game/net/login/PlayerModule.h"
#include "game/net/panels/NetHint.h"
#include "game/net/platform/PlatformManager.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/shop/payment/BankPay.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

const StageRegistration<CheckLoginStage> kRegistration(StageConst::STAGE_LOGIN);

constexpr int kLoginThroughSdk = 1;
constexpr int kRetryMilliseconds = 6000;
constexpr float kSdkRetrySeconds = 5;
constexpr float kFastLoadStep = 0.1f;
constexpr float kNormalLoadStep = 0.01f;

// Fills the loading bar at the fast step and waits for it before the panels change places; the
// normal step is then put back for the next loading.
Task<> ShowLoginInPanel() {
  UIDataModule& uiModule = GameManager::GetUIDataModule();
  uiModule.UpdateState(LoadingInfo::LoadingState::Map, 1);
  uiModule.LoadStepPerFrame = kFastLoadStep;
  co_await uiModule.LoadingWait();

  uiModule.LoadStepPerFrame = kNormalLoadStep;
  UICollection::GetIns().CloseUI(UIPanel::Loading, /*anim=*/false);
  UICollection::GetIns().OpenUI(UIPanel::Login, /*anim=*/false);
}

void RetrySdkLogin() {
  LarkSdkManager::GetIns().OpenSession();
}

void TraceLoginSuccess() {
  BiParams params = BI::ApplyBiDic();
  params["uid"] = GameManager::UID();
  params["user_name|lkid"] = GameManager::GetPlayerModule().Name();
  BI::Instance().TraceEvent(BIEvent::kGameLoginSuccess, params);
}

// Play must not start from a save that is only partly there: its transactions would overwrite the real one.
bool ImportSave(const std::string& json) {
  try {
    GameManager::ImportData(json);
    GameManager::AfterServerDataLoaded();
    return true;
  } catch (const std::exception& exception) {
    Debug::LogError("The save cannot be read", exception.what());
    // The import may throw halfway, so what it has loaded already is cleared before the login is
    // tried again.
    GameManager::ClearAllData();
    return false;
  }
}

// A missing reply does not count as a refusal; the callers treat it as a lost connection.
bool IsNotStored(const Ref<HttpResponse>& reply) {
  return reply && !reply->success && reply->code == NetManager::NotStoredCode;
}

}  // namespace

CheckLoginStage::CheckLoginStage() : BaseStage(StageConst::STAGE_LOGIN) {}

void CheckLoginStage::OnEnterStage() {
  // StartRoad ignores a new road while one is held, so one left from an earlier visit must go
  // first. The flags are reset for the same reason: with _loginSuccess still set, TryLogin would
  // return at once.
  if (_road) _road->Stop();
  _road.Reset();
  _needRetry = false;
  _loginSuccess = false;

  // During a change of account the check waits for the login event; CheckSession then clears the
  // flag.
  if (!GameManager::GetUIDataModule().IsChangingAccount) StartRoad(CheckSession());
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_USER_LOGIN_State,
                                                       {this, &CheckLoginStage::OnLogin});
}

void CheckLoginStage::OnLeaveStage() {
  UICollection::GetIns().CloseUI(UIPanel::Login, /*anim=*/false);
  TesselGame::GetDataDispatcher().UnregisterDataListener(GameEvents::EVENT_USER_LOGIN_State,
                                                         {this, &CheckLoginStage::OnLogin});
}

void CheckLoginStage::OnFrameUpdate(int64_t time, int delta) {
  PopTaskManager::OnFrameUpdate(time, delta);
  if (!_needRetry || _retryStamp >= VirtualTime::CurTime) return;
  // The box may still be saying why the server refused the login.
  if (UICollection::GetIns().IsUIShow(UIPanel::NetHint)) return;

  // Cleared before the box opens, so that one failure shows it once and not on every frame.
  _needRetry = false;
  ShowNoNetBox();
}

void CheckLoginStage::OnLogin(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
  if (tag == 0) {
    StartRoad(CheckSession());
  } else {
    Spawn(this, ShowLoginInPanel());
  }
}

// A road asked for while another runs is dropped, not queued. Retries rely on the handle testing
// false once its routine has ended.
void CheckLoginStage::StartRoad(Task<> road) {
  if (!_road) _road = Spawn(this, std::move(road));
}

Task<> CheckLoginStage::CheckSession() {
  GameManager::GetUIDataModule().IsChangingAccount = false;
  LarkSdkManager& sdk = LarkSdkManager::GetIns();
  const Ref<QLSession> session = sdk.GetUserSession();
  if (!session) co_return RetrySdkLoginLater();

  PlayerModule& player = GameManager::GetPlayerModule();
  player.SetName(session->Lkid);
  player.SetPassword(session->SessionKey);
  const std::string environment = sdk.GetSDKEnv() ? "prod" : "sandbox";
  const Ref<HttpResponse> reply =
      co_await PlatformManager::Platform().CheckSession(player.Password(), "android", environment);
  // No reply says nothing about the session, so the account stays signed in; only a session that
  // the check refuses is logged out below.
  if (!reply) co_return RetrySdkLoginLater();

  if (!SessionInfo(reply->data).result) {
    sdk.Logout({this, [this] {
                  Debug::LogError("log out .....!!!!");
                  RetrySdkLoginLater();
                }});
    co_return;
  }

  // What follows runs whether or not the login succeeded, since TryLogin reports its failures
  // itself and returns nothing.
  co_await TryLogin();
  sdk.LogUserInfoUpdate();
  BI::Instance().TraceDeviceInfo();
}

// Each step needs the one before it: the kept changes go out after the login, and the save is
// fetched only once they have been sent. Any failure ends the road, so the next try begins again
// with the login.
Task<> CheckLoginStage::TryLogin() {
  if (_loginSuccess) co_return;

  const Ref<HttpResponse> login = co_await PlatformManager::Platform().Login(kLoginThroughSdk);
  if (IsNotStored(login)) co_return TellNotStored(*login);
  if (!login) co_return RetryLogin();
  // The save that comes next must hold what was done before the session was lost.
  Ref<HttpResponse> notStored;
  // When this fails, a filled notStored means that the server refused to keep the changes, which
  // the player is told; an empty one leads to the ordinary retry.
  if (!co_await SaveTaskNewNew::SendKept(&notStored)) {
    co_return notStored ? TellNotStored(*notStored) : RetryLogin();
  }

  const Ref<HttpResponse> save = co_await PlatformManager::Platform().GetUserData();
  if (IsNotStored(save)) co_return TellNotStored(*save);
  if (!save || !save->success) co_return RetryLogin();

  TraceLoginSuccess();
  if (!ImportSave(save->data)) co_return RetryLogin();

  // Set before the payment requests are awaited, so that no net box opens while they run.
  _needRetry = false;
  _loginSuccess = true;
  FindModule<MailModule>(GameModule::Mail)->InitMailLocalData();
  co_await BankPay::RequestPaymentLog();
  co_await BankPay::RequestMaxPay();
  TesselGame::GetStageManager().EnterStage(StageConst::STAGE_WORLD);
}

// A failure at time 10000 sets the stamp to 16000, and the box comes with the first frame later
// than that. The time is widened before the addition, so the sum cannot overflow a narrower type.
void CheckLoginStage::RetryLogin() {
  _needRetry = true;
  _retryStamp = int64_t{VirtualTime::CurTime} + kRetryMilliseconds;
}

// A full disk is no lost connection, and trying again by itself could only fail the same way until there is room.
void CheckLoginStage::TellNotStored(const HttpResponse& refusal) {
  // Drops a retry that is still pending, so the net box does not open as well.
  _needRetry = false;
  UnsavedProgress::OnLoginNotStored(refusal.message, {this, [this] { StartRoad(TryLogin()); }}, refusal.untilRestart);
}

// One tick only: each failed check sets its own timer, so tries do not pile up.
void CheckLoginStage::RetrySdkLoginLater() {
  XTime::Instance()->AddTimer(kSdkRetrySeconds, /*ticks=*/1, &RetrySdkLogin);
}

// Closing the box retries too, since there is nothing else to press.
void CheckLoginStage::ShowNoNetBox() {
  if (_loginSuccess) return;

  // Only RetryLogin leads here, after the session has passed its check, so the retry begins at the
  // login.
  const Action retry{this, [this] { StartRoad(TryLogin()); }};
  ShowNetHint({.onOk = retry, .onCancel = retry});
}

}  // namespace Tessel
