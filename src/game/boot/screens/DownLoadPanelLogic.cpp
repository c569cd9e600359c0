/*
 * Polls the pre-download module on each frame update and turns its progress into a fill amount and
 * a line of megabytes. The last reading is the panel's only state of its own, so nothing has to
 * notify it when the download moves.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/resources/download/PreDownloadSceneModule.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

constexpr int kDownloadingText = 1217;

// Shows how far the background download of the next map has come.
class DownLoadPanelLogic : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override { GameManager::PlaySoundByEnum(SoundID::Open_panel); }
  void OnFrameUpdate(int64_t time, int delta) override;
  Handle<Node> AnimTran() const override { return _backImg; }
  Handle<Node> MaskTran() const override { return _bg; }

  Handle<Node> _bg;
  Handle<Node> _backImg;
  Handle<Text> _updateInfo;
  Handle<Image> _cover;
  // Starts below any progress that gets drawn, so a first reading of 0 still counts as a change.
  float _lastP = -1;
};

const PanelRegistration<DownLoadPanelLogic> kRegistration(UIPanel::DownDetail);

void DownLoadPanelLogic::OnInit() {
  Bind(_bg, "BackGround");
  Bind(_backImg, "BackImg");
  Bind(_updateInfo, "updateInfo");
  Bind(_cover, "Cover");
  for (const char* name : {"BackGround", "OkBtn", "CloseBtn"}) BindCloseButton(name);
}

void DownLoadPanelLogic::OnFrameUpdate(int64_t /*time*/, int /*delta*/) {
  const PreDownloadSceneModule& download = PreDownloadSceneModule::Get();
  const float progress = download.DownProgress();
  // The exchange stores the new reading before comparing, so the text is formatted only when
  // progress has moved. A negative reading is remembered but leaves the last picture and text
  // standing.
  if (std::exchange(_lastP, progress) == progress || progress < 0) return;

  const float totalMB = BytesToMB(download.TotalSize());
  _cover->SetFillAmount(progress);
  // At progress 0.25 of 200 MB the line is given 50 and 200.
  _updateInfo->SetText(Format(Localization::Get(kDownloadingText), progress * totalMB, totalMB));
}

}  // namespace

}  // namespace Tessel
