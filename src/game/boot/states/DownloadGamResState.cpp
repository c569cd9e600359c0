/*
 * Downloads the queued game resources behind the loading bar and asks for the device's level at
 * the same time. Only the download decides when the boot ends: its callback fills the bar, enters
 * the login stage and stops the state machine, whether or not the device has answered. Progress
 * goes to the UI data module, and the analytics events at start and finish carry the download's
 * total size and count.
 */
#include "game/boot/states/DownloadGamResState.h"

#include "engine/scene/Node.h"
#include "game/boot/BootTrace.h"
#include "game/boot/stages/StageManager.h"
#include "game/effects/quality/QualitySetting.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/device/DeviceAPIClient.h"

namespace Tessel {
namespace {

constexpr float kBarStepPerFrame = 0.1f;
constexpr char kProjectCode[] = "QTK";

void OnLoadProgress(float progress) {
  GameManager::GetUIDataModule().UpdateState(LoadingState::DownLoadRes, progress);
}

void TraceDownload(const std::string& bievent) {
  const EntiretyDownloadManager& download = EntiretyDownloadManager::GetIns();
  BiParams params;
  params["gameres_size"] = download.TotalDownloadSizeMB();
  params["gameres_count"] = download.TotalDownloadResCount();
  TraceBootStep(bievent, std::move(params));
}

}  // namespace

void DownloadGamResState::OnEnter() {
  StartDownload();
  StartGetDeviceLevel();
}

void DownloadGamResState::StartDownload() {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.LoadStepPerFrame = kBarStepPerFrame;
  uiData.UpdateLoadProgress();

  EntiretyDownloadManager::GetIns().StartDownLoad({this, &DownloadGamResState::AllLoadOver}, &OnLoadProgress,
                                                  EntiretyDownloadManager::kForegroundSleepTime,
                                                  ThreadPriority::Normal);
  TraceDownload(BIEvent::kDownloadGameresStart);
}

void DownloadGamResState::StartGetDeviceLevel() {
  // It captures nothing of this state, so it doesn't depend on the boot still running. The success
  // flag isn't looked at: the level is applied either way.
  const auto onLevel = [](bool /*success*/, int level, int /*adjustLeft*/, int /*adjustRight*/) {
    QualitySetting::Init(level);
  };
  _assetMod.TerraniGo().AddComponent<DeviceAPIClient>()->StartQueryDevice(kProjectCode, onLevel);
}

void DownloadGamResState::AllLoadOver() {
  TraceDownload(BIEvent::kDownloadGameresFinish);
  OnLoadProgress(1);
  // EnterStage ignores an unknown id, so the login stage must be registered by now.
  TesselGame::GetStageManager().EnterStage(StageConst::STAGE_LOGIN);
  _assetMod.EndStateMachine();
}

}  // namespace Tessel
