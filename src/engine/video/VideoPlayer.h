#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {

class AudioSource;
class Movie;
class RenderTexture;

// Plays a movie file into a texture, stretched to fill it. Being switched off stops it. The signals come on the main
// loop, never inside a call, and their listeners may stop or hide the player.
class VideoPlayer : public Component {
 public:
  // A file's path, with or without "file://". Stops what is playing.
  void SetUrl(std::string url);
  const std::string& Url() const { return _url; }
  void SetTargetTexture(Ref<RenderTexture> texture);
  // Gets the movie's sound. Without one, the source on the player's own node does, if there is any.
  void SetAudioSource(Handle<AudioSource> source) { _audioSource = std::move(source); }

  // Opens the file in the background; `onPrepared` or `onError` follows.
  void Prepare();
  // Prepares first if need be.
  void Play();
  // Closes the file. No signal follows.
  void Stop();

  bool IsPrepared() const { return _movie != nullptr; }
  bool IsPlaying() const { return _movie && _wantsToPlay; }

  void Describe(Fields& fields) override;

  Signal<> onPrepared;
  Signal<> onEnded;
  Signal<const std::string&> onError;

 protected:
  void OnDisable() override { Stop(); }

 private:
  void OnUpdate() override;

  Task<> Open(std::string path);
  void Begin();
  void ShowPicture();
  void Fail(const std::string& reason);

  std::string _url;
  Ref<RenderTexture> _target;
  Handle<AudioSource> _audioSource;

  Handle<Routine> _opening;
  std::shared_ptr<Movie> _movie;
  bool _wantsToPlay = false;
  int64_t _startMilliseconds = 0;
};

}  // namespace engine
