#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioVoice;
struct VoiceMix;

// Plays one clip at a time, and can be used again when it has ended. Being switched off stops it. Its position in the
// clip follows the engine's real-time clock, so it behaves the same with and without a sound device.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // Starts from the beginning, or from where `SetTime` put a stopped source. Does nothing while switched off.
  void Play();
  void Stop();
  bool IsPlaying() const { return _isPlaying; }

  const Ref<AudioClip>& Clip() const { return _clip; }
  // A different clip stops the source.
  void SetClip(Ref<AudioClip> clip);

  // Seconds into the clip.
  float Time() const { return _time; }
  void SetTime(float seconds);

  // 0..1
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // The speed of playing; 1 as recorded.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  // At 0 the sound is the same everywhere. At 1 it is heard from the main camera, across the x-y plane: in full up to
  // the minimum distance, and not at all beyond the maximum.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend) { _spatialBlend = blend; }
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float distance) { _minDistance = distance; }
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance) { _maxDistance = distance; }

  // What reaches the listener now, 0..1.
  float Loudness() const;

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void OnLateUpdate() override;

  void StartVoice();
  void UpdateVoice();
  VoiceMix Mix() const;

  Ref<AudioClip> _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnEnable = false;
  float _spatialBlend = 0;
  float _minDistance = 1;
  float _maxDistance = 500;

  bool _isPlaying = false;
  float _time = 0;
  int _startFrame = 0;
  std::unique_ptr<AudioVoice> _voice;
};

}  // namespace engine
