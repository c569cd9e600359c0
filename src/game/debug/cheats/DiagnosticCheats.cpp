/*
 * Developer commands that show or steer the state of the running app. Some put a value on screen
 * as a hint, some flip a debug switch, and others pass a request on to the platform, the device or
 * a store page. The three Analysis commands drive GameAnalysisUtils and check its state so that
 * their message fits what happened. Fetching the server time is a coroutine, so its effect comes
 * after the command has returned.
 */
#include "engine/base/Task.h"
#include "engine/device/Application.h"
#include "game/debug/GMFuncClass.h"
#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/debug/report/MultiFingerPanelLogic.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/E2J.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/net/http/HttpResponse.h"
#include "game/net/login/PlayerModule.h"
#include "game/net/platform/PlatformBase.h"
#include "game/net/platform/PlatformManager.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr int kScreenWidthText = 370324;
constexpr int kSceneIdText = 370325;
constexpr int kLastTakenText = 370326;
constexpr int kLastCompletedText = 370327;
constexpr int kStatsAlreadyOnText = 370328;
constexpr int kStatsStartedText = 370329;
constexpr int kStatsResumedText = 370330;
constexpr int kStatsPausedText = 370331;
constexpr int kStatsNotOnToPauseText = 370332;
constexpr int kStatsNotOnToStopText = 370333;
constexpr int kStatsStoppedText = 370334;
constexpr int kNotifyOpenText = 370352;

constexpr int kRecorderHintSize = 50;
constexpr int kTestFrameRate = 60;

void ShowValue(int text, const FormatArg& value) {
  GameManager::ShowHint(Localization::Get(text, ToText(value)));
}

// Also sends the words to the error log, though they report a change of state and not a failure.
void ReportRecorder(int text) {
  const std::string words = Localization::Get(text);
  GameManager::ShowHint(words, kRecorderHintSize);
  Debug::LogError(words);
}

Task<> GetServerTime() {
  const Ref<HttpResponse> reply = co_await PlatformManager::Platform().GetServerTime();
  // Without a reply or a body the player's clock is left as it is.
  if (!reply || reply->data.empty()) co_return;

  const int64_t stamp = JsonParser(reply->data).Decode()->GetAttributeLong("ts");
  // Only a positive stamp is taken over, so a 0 cannot set the clock back to the start of the
  // epoch.
  if (stamp > 0) GameManager::GetPlayerModule().ResetServerTime(stamp);
}

}  // namespace

void GMFuncClass::PostSnapshot() {
  // The panel closes before the capture is started, and without animation, so that it does not
  // linger in the picture.
  UICollection::GetIns().CloseUI(UIPanel::GM, /*anim=*/false);
  TesselGame::Instance().StartRoutine(MultiFingerPanelLogic::DoCaptureSnapshot(""));
}

void GMFuncClass::ShowScreenWidth() {
  ShowValue(kScreenWidthText, ModuleConst::RealScreenWidth);
}

void GMFuncClass::ShowCurSceneID() {
  // An id of 0 or less shows no hint.
  if (const int sceneId = GameManager::CurSceneID(); sceneId > 0) ShowValue(kSceneIdText, sceneId);
}

void GMFuncClass::LastAddMissionID() {
  ShowValue(kLastTakenText, GameManager::LastMissionID());
}

void GMFuncClass::LastCompleteMissionID() {
  ShowValue(kLastCompletedText, GameManager::LastCompleteMissionID());
}

void GMFuncClass::RuntimeStatus() {
  ModuleConst::DEBUG_ACTIVE = !ModuleConst::DEBUG_ACTIVE;
}

void GMFuncClass::ShowUIDebugInfo() {
  ModuleConst::UIDebugEnable = !ModuleConst::UIDebugEnable;
}

void GMFuncClass::AnalysisStart() {
  // Start would also lift a pause, so a recording that has begun is turned away here and must be
  // resumed with AnalysisPause.
  if (GameAnalysisUtils::HasStarted()) return ReportRecorder(kStatsAlreadyOnText);

  GameAnalysisUtils::Start();
  ReportRecorder(kStatsStartedText);
}

void GMFuncClass::AnalysisPause() {
  // The flag is flipped first, so Track answers for the new state: true means this call resumed
  // the recording. The flip happens even when nothing was started, which does no harm to a later
  // recording because Start clears the flag.
  GameAnalysisUtils::Pause();
  if (GameAnalysisUtils::Track()) return ReportRecorder(kStatsResumedText);

  ReportRecorder(GameAnalysisUtils::HasStarted() ? kStatsPausedText : kStatsNotOnToPauseText);
}

void GMFuncClass::AnalysisStop() {
  // Leaves the recorder untouched when there is nothing to stop.
  if (!GameAnalysisUtils::HasStarted()) return ReportRecorder(kStatsNotOnToStopText);

  // The rows are written inside this call, before the hint appears.
  GameAnalysisUtils::Stop();
  ReportRecorder(kStatsStoppedText);
}

void GMFuncClass::Restartart() {
  E2J::Find()->RestartApp();
}

void GMFuncClass::CheckNotify() {
  ShowValue(kNotifyOpenText, E2J::Find()->CheckNotify());
}

void GMFuncClass::OpenNotify() {
  E2J::Find()->OpenNotify();
}

void GMFuncClass::TestFPS() {
  Application::SetTargetFrameRate(kTestFrameRate);
}

void GMFuncClass::TestSell() {}

void GMFuncClass::TestGetServerTime() {
  // Returns at once; the clock is set later, when the reply has come in.
  Spawn(nullptr, GetServerTime());
}

void GMFuncClass::TestLarkSDkRate() {
  LarkSdkManager::GetIns().GotoAppStore();
}

}  // namespace Tessel
