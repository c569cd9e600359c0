/*
 * Plays a movie into a texture, paced by the real-time clock, while an audio source plays the
 * sound. Prepare starts Open, which loads the movie in the background; Begin notes the starting
 * time, and OnUpdate then moves the pictures on until the end. `_movie` and `_wantsToPlay`
 * together make up the state: playing means both are set. Stop clears them, and failures and the
 * end of the movie pass through it before they signal.
 */
#include "engine/video/VideoPlayer.h"

#include <GLES3/gl3.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Fields.h"
#include "engine/video/Movie.h"

namespace engine {
namespace {

const ComponentType<VideoPlayer> kVideoPlayerType("VideoPlayer");

constexpr std::string_view kFileScheme = "file://";

}  // namespace

void VideoPlayer::SetUrl(std::string url) {
  Stop();
  _url = std::move(url);
}

void VideoPlayer::SetTargetTexture(Ref<RenderTexture> texture) {
  _target = std::move(texture);
  if (!_target || !GpuObject::HasContext()) return;

  // A new texture is cleared when it first becomes a target. Until then it could show anything.
  RenderTexture::SetTarget(_target.Get(), _target->Size());
  RenderTexture::SetTarget(nullptr, Screen::Size());
}

void VideoPlayer::Prepare() {
  if (_movie || _opening) return;
  _opening = StartRoutine(Open(_url.starts_with(kFileScheme) ? _url.substr(kFileScheme.size()) : _url));
}

void VideoPlayer::Play() {
  // A repeated call does not restart the movie. If the file is still opening, the flag is enough:
  // Open sees it and begins.
  if (std::exchange(_wantsToPlay, true)) return;

  if (_movie) {
    Begin();
  } else {
    Prepare();
  }
}

void VideoPlayer::Stop() {
  if (_opening) _opening->Stop();
  // Must come before the resets below, which make IsPlaying false and would leave the sound in the
  // source.
  if (IsPlaying() && _audioSource) _audioSource->SetClip(nullptr);

  _opening = nullptr;
  _movie.reset();
  _wantsToPlay = false;
}

void VideoPlayer::Describe(Fields& fields) {
  fields.Add("url", _url);
  fields.Add("audioSource", _audioSource);
}

void VideoPlayer::OnUpdate() {
  if (!IsPlaying()) return;

  // Starting at 5000 ms, an update at 7500 ms asks for the picture at 2.5 seconds.
  const double seconds = static_cast<double>(Clock::RealMilliseconds() - _startMilliseconds) / 1000;
  try {
    if (_movie->AdvanceTo(seconds)) ShowPicture();
  } catch (const std::runtime_error& error) {
    return Fail(error.what());
  }

  if (_movie->IsOverAt(seconds)) {
    // Stops first, so that a listener can call Play again without having it undone here.
    Stop();
    onEnded();
  }
}

Task<> VideoPlayer::Open(std::string path) {
  Task<std::shared_ptr<Movie>> opening = RunInBackground([path] { return std::make_shared<Movie>(path); });
  try {
    _movie = co_await opening;
  } catch (const std::runtime_error& error) {
    Fail(error.what());
    co_return;
  }

  // Playback begins before the signal, so a listener already finds the player playing.
  if (_wantsToPlay) Begin();
  onPrepared();
}

void VideoPlayer::Begin() {
  _startMilliseconds = Clock::RealMilliseconds();

  if (!_audioSource) _audioSource = GetNode().GetComponent<AudioSource>();
  if (!_audioSource) return;
  _audioSource->SetClip(AudioClip::FromSamples(_movie->Sound()));
  _audioSource->Play();
}

void VideoPlayer::ShowPicture() {
  if (!_target || !GpuObject::HasContext()) return;

  // Scaled to the texture's own size, so the upload below covers all of it.
  const std::span<const uint8_t> pixels = _movie->Pixels(_target->Width(), _target->Height());
  _target->Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _target->Width(), _target->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data());
}

void VideoPlayer::Fail(const std::string& reason) {
  Stop();
  onError(Format("Cannot play {0}: {1}", _url, reason));
}

}  // namespace engine
