/*
 * Takes the player's text from the panel, closes it and sends the report from a routine that no
 * longer needs the panel. SendReport captures the frame, shrinks or enlarges it to a fixed width,
 * encodes it and exports the log. It then starts two separate uploads, one for the picture and one
 * for the log, under a common key.
 */
#include "game/debug/report/MultiFingerPanelLogic.h"

#include "engine/base/Clock.h"
#include "engine/http/HttpMessage.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/log/LogSystem.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/net/http/HttpMultiPart.h"
#include "game/net/login/PlayerModule.h"

namespace Tessel {
namespace {

const PanelRegistration<MultiFingerPanelLogic> kRegistration(UIPanel::MultiFinger);

constexpr int kSortingOrder = 1023;
constexpr int kPictureWidth = 1024;
constexpr int kJpegQuality = 75;

Bitmap ScaledForUpload(const Bitmap& screen) {
  // Keeps the proportions: a screen of 1920 by 1080 becomes 1024 by 576.
  const int height = ToInt(static_cast<float>(screen.Height()) * kPictureWidth / static_cast<float>(screen.Width()));
  const Vec2 step = 1.0f / Vec2(kPictureWidth, height);

  Bitmap scaled(kPictureWidth, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      // Turns pixel indices into fractions of the picture: column 512 samples at 0.5, and the last
      // column stays just below 1.
      const Vec2 place = Vec2(x, y) * step;
      scaled.At(x, y) = Color32(screen.Sample(place.x, place.y));
    }
  }
  scaled.FlipVertically();  // Samples count from the bottom, and rows from the top.
  return scaled;
}

// The strings are taken by value because the coroutine can outlive the caller's locals, and
// references to those would dangle.
Task<> Upload(std::string url, std::string dataKey, std::string bytes) {
  co_await HttpMultiPart::PostMultipartAsync(std::move(url), std::move(dataKey), std::move(bytes));
}

void SendReport(const std::string& logtip) {
  const Bitmap screen = Rendering::CaptureFrame();
  // Without a picture the whole report is dropped, the log included.
  if (screen.IsEmpty()) return;

  const PlayerModule& player = GameManager::GetPlayerModule();
  const std::string dataKey = Format("{0}_{1}", player.UID(), Clock::UnixSeconds());
  // Encoded because a name may contain characters such as "&", which would split the query.
  const std::string query = Format("uid={0}&name={1}", UrlEncode(player.UID()), UrlEncode(player.Name()));
  std::string picture = ScaledForUpload(screen).EncodeJpeg(kJpegQuality);
  std::string log = TesselGame::GetLogSystem().ExportLogData(logtip);

  const std::string& server = ModuleConst::FEEDBACK_SERVER_URL;
  // `dataKey` is copied, not moved, since the second upload needs it too.
  Spawn(nullptr, Upload(server + "/ReportPic?" + query + "&img_type=jpg", dataKey, std::move(picture)));
  Spawn(nullptr, Upload(server + "/ReportLog?" + query, dataKey, std::move(log)));
}

}  // namespace

void MultiFingerPanelLogic::OnInit() {
  Bind(_panelRoot, "PanelRoot");
  Bind(_logTipInput, "LogTip");
  BindButton("OpBtn", {this, &MultiFingerPanelLogic::OnOpClick});
  BindButton("BackBtn", {this, &MultiFingerPanelLogic::OnCloseClick});
}

// The report must be within reach whatever covers the screen.
void MultiFingerPanelLogic::OnShow() {
  // GetOrAddComponent reuses what an earlier show has added, so repeated shows do not pile up
  // components.
  const Handle<Canvas> canvas = _panelRoot->GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kSortingOrder);
  _panelRoot->GetOrAddComponent<Raycaster>();
}

void MultiFingerPanelLogic::OnOpClick() {
  // Read before the panel closes; without a bound input field the text is empty.
  std::string logtip = _logTipInput ? _logTipInput->GetText() : "";
  CloseSelf(/*anim=*/false);
  // Started on the game object instead of the panel, which is already closing. The routine is
  // static and owns its text, so it uses no panel state.
  TesselGame::Instance().StartRoutine(DoCaptureSnapshot(std::move(logtip)));
}

Task<> MultiFingerPanelLogic::DoCaptureSnapshot(std::string logtip) {
  co_await EndOfFrame();
  try {
    // A standard exception thrown in here is logged and does not leave the routine.
    SendReport(logtip);
  } catch (const std::exception& error) {
    Debug::Log("problem report not sent", error.what());
  }
}

}  // namespace Tessel
