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
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr int kRecorderHintSize = 50;
constexpr int kTestFrameRate = 60;

void ShowValue(const std::string& caption, const FormatArg& value) {
  GameManager::ShowHint(caption + ToText(value));
}

void ReportRecorder(const std::string& text) {
  GameManager::ShowHint(text, kRecorderHintSize);
  Debug::LogError(text);
}

Task<> GetServerTime() {
  const Ref<HttpResponse> reply = co_await PlatformManager::Platform().GetServerTime();
  if (!reply || reply->data.empty()) co_return;

  const int64_t stamp = JsonParser(reply->data).Decode()->GetAttributeLong("ts");
  if (stamp > 0) GameManager::GetPlayerModule().ResetServerTime(stamp);
}

}  // namespace

void GMFuncClass::PostSnapshot() {
  UICollection::GetIns().CloseUI(UIPanel::GM, /*anim=*/false);
  TesselGame::Instance().StartRoutine(MultiFingerPanelLogic::DoCaptureSnapshot(""));
}

void GMFuncClass::ShowScreenWidth() {
  ShowValue("当前屏幕宽度==", ModuleConst::RealScreenWidth);
}

void GMFuncClass::ShowCurSceneID() {
  if (const int sceneId = GameManager::CurSceneID(); sceneId > 0) ShowValue("当前场景ID==", sceneId);
}

void GMFuncClass::LastAddMissionID() {
  ShowValue("最后一个接的任务==", GameManager::LastMissionID());
}

void GMFuncClass::LastCompleteMissionID() {
  ShowValue("最后一个完成的任务==", GameManager::LastCompleteMissionID());
}

void GMFuncClass::RuntimeStatus() {
  ModuleConst::DEBUG_ACTIVE = !ModuleConst::DEBUG_ACTIVE;
}

void GMFuncClass::ShowUIDebugInfo() {
  ModuleConst::UIDebugEnable = !ModuleConst::UIDebugEnable;
}

void GMFuncClass::AnalysisStart() {
  if (GameAnalysisUtils::HasStarted()) return ReportRecorder("统计已开启");

  GameAnalysisUtils::Start();
  ReportRecorder("开始统计");
}

void GMFuncClass::AnalysisPause() {
  GameAnalysisUtils::Pause();
  if (GameAnalysisUtils::Track()) return ReportRecorder("统计继续进行");

  ReportRecorder(GameAnalysisUtils::HasStarted() ? "统计已暂停" : "统计没开呢，需要先开启才能暂停");
}

void GMFuncClass::AnalysisStop() {
  if (!GameAnalysisUtils::HasStarted()) return ReportRecorder("统计没开呢，不用停");

  GameAnalysisUtils::Stop();
  ReportRecorder("统计结束");
}

void GMFuncClass::Restartart() {
  E2J::Find()->RestartApp();
}

void GMFuncClass::CheckNotify() {
  ShowValue("notification is open: ", E2J::Find()->CheckNotify());
}

void GMFuncClass::OpenNotify() {
  E2J::Find()->OpenNotify();
}

void GMFuncClass::TestFPS() {
  Application::SetTargetFrameRate(kTestFrameRate);
}

void GMFuncClass::TestSell() {}

void GMFuncClass::TestGetServerTime() {
  Spawn(nullptr, GetServerTime());
}

void GMFuncClass::TestLarkSDkRate() {
  LarkSdkManager::GetIns().GotoAppStore();
}

}  // namespace Tessel
