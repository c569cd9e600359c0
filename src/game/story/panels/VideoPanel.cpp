/*
 * Plays the movie named by screenMovie into a texture of its own. Showing the panel starts
 * loading, the player's prepared event starts playback, and the movie's end, an error or a skip
 * all lead to CloseSelf. Hiding stops the player and takes the texture away.
 */
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

constexpr int kPictureWidth = 1280;
constexpr int kPictureHeight = 720;

// Plays a movie of the package and closes at its end. A first tap offers to skip it, and a second one does.
class VideoPanel : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void OnViewClick();
  void OnEnded();
  void OnError(const std::string& message);
  void Skip() { CloseSelf(/*anim=*/false); }
  void SetPicture(const Ref<RenderTexture>& texture);

  Handle<VideoPlayer> _videoPlayer;
  Handle<RawImage> _view;
  Handle<Node> _skip;
  bool _skipShow = false;
};

const PanelRegistration<VideoPanel> kRegistration(UIPanel::Video);

void VideoPanel::OnInit() {
  Bind(_videoPlayer, "offset");
  Bind(_view, "view");
  Bind(_skip, "Skip");
  BindButton("view", {this, &VideoPanel::OnViewClick});
  BindButton("Skip", {this, &VideoPanel::Skip});

  // Prepare in OnShow only loads the movie; this listener is what starts it.
  _videoPlayer->onPrepared.Add({_videoPlayer.Get(), &VideoPlayer::Play});
  _videoPlayer->onEnded.Add({this, &VideoPanel::OnEnded});
  _videoPlayer->onError.Add({this, &VideoPanel::OnError});
}

void VideoPanel::OnShow() {
  const std::string& movie = GameManager::GetUIDataModule().screenMovie;
  if (movie.empty()) return Skip();
  if (!Path::StaysInside(movie)) return OnError("the movie " + movie + " lies outside the package");

  // The flag and the button may still be set from an earlier showing.
  _skipShow = false;
  _skip->SetActive(false);
  // This also enables the player, which OnHide leaves disabled, so it comes before Prepare.
  SetPicture(RenderTexture::Create(kPictureWidth, kPictureHeight));
  _videoPlayer->SetUrl(Path::Join(Application::PackagedFolder(), movie));
  _videoPlayer->Prepare();
}

void VideoPanel::OnHide() {
  _videoPlayer->Stop();
  SetPicture(nullptr);
}

// Null turns the picture off: the player loses its target and is disabled, and the view is hidden.
void VideoPanel::SetPicture(const Ref<RenderTexture>& texture) {
  _videoPlayer->SetTargetTexture(texture);
  _videoPlayer->SetEnabled(static_cast<bool>(texture));
  _view->SetTexture(texture);
  _view->GetNode().SetActive(static_cast<bool>(texture));
}

void VideoPanel::OnViewClick() {
  // exchange returns the old value, so the first tap reads false and reveals the button, and the
  // second reads true and closes the panel.
  if (std::exchange(_skipShow, true)) return Skip();

  _skip->SetActive(true);
}

void VideoPanel::OnEnded() {
  Debug::Log("play end");
  Skip();
}

void VideoPanel::OnError(const std::string& message) {
  Debug::LogError("error:" + message);
  Skip();
}

}  // namespace
}  // namespace Tessel
