/*
 * Plays a clip by keeping its own position in it, while a device voice only makes that audible.
 * Play marks the source as playing and StartVoice builds a voice at the current position.
 * OnLateUpdate then renews the mix, advances the position by real time scaled by pitch, and
 * decides whether to loop or stop. Without a voice the same steps run in silence.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentType<AudioSource> kAudioSourceType("AudioSource");

// OpenAL accepts only positive pitches, and a position that stood still would never reach the end
// of the clip.
constexpr float kLowestPitch = 0.01f;
constexpr float kWidestPan = 0.5f;

Vec2 OffsetFromListener(const Node& node) {
  const Handle<Camera> camera = Camera::Main();
  return camera ? Vec2(node.Position() - camera->GetNode().Position()) : Vec2();
}

}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  if (!_clip || !IsActiveAndEnabled()) return;

  if (_isPlaying) _time = 0;
  _isPlaying = true;
  StartVoice();
}

void AudioSource::Stop() {
  _isPlaying = false;
  _time = 0;
  _voice.reset();
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  if (clip == _clip) return;

  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetTime(float seconds) {
  _time = _clip ? Clamp(seconds, 0.0f, _clip->Length()) : 0;
  if (_isPlaying) StartVoice();
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  UpdateVoice();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  UpdateVoice();
}

float AudioSource::Loudness() const {
  if (_mute) return 0;
  if (_spatialBlend <= 0) return _volume;

  const float distance = glm::length(OffsetFromListener(GetNode()));
  // With distances of 1 and 500, a sound 250.5 away has a nearness of 0.5, which is squared below
  // to leave a quarter of the volume at full blend. Testing the limits first means equal distances
  // never reach the division.
  const float nearness = distance <= _minDistance   ? 1
                         : distance >= _maxDistance ? 0
                                                    : InverseLerp(_maxDistance, _minDistance, distance);
  return _volume * Lerp(1, nearness * nearness, _spatialBlend);
}

void AudioSource::Describe(Fields& fields) {
  fields.Add("clip", _clip);
  fields.Add("volume", _volume);
  fields.Add("pitch", _pitch);
  fields.Add("loop", _loop);
  fields.Add("mute", _mute);
  fields.Add("playOnEnable", _playOnEnable);
  fields.Add("spatialBlend", _spatialBlend);
  fields.Add("minDistance", _minDistance);
  fields.Add("maxDistance", _maxDistance);
}

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
  if (!_isPlaying) return;

  const VoiceMix mix = Mix();
  if (_voice) _voice->SetMix(mix);
  // This frame's delta covers time before the voice began, so the starting frame adds nothing.
  if (Clock::FrameCount() != _startFrame) _time += Clock::RealDeltaTime() * mix.pitch;
  if (_time < _clip->Length()) return;

  // A looping clip of no length has no voice either, so it ends in Stop.
  if (_loop && _clip->Length() > 0) {
    _time = Repeat(_time, _clip->Length());
  } else if (_voice && _voice->IsSounding() && !Clock::IsStepped()) {
    _time = _clip->Length();  // The device runs a little behind the clock; a stepped clock does not wait for it.
  } else {
    Stop();
  }
}

void AudioSource::StartVoice() {
  _startFrame = Clock::FrameCount();
  // The old voice goes first, so that its place on the device is free for the new one.
  _voice.reset();
  if (std::shared_ptr<AudioBuffer> buffer = _clip->Buffer())
    _voice = std::make_unique<AudioVoice>(buffer, Mix(), _time);
}

void AudioSource::UpdateVoice() {
  if (_voice) _voice->SetMix(Mix());
}

VoiceMix AudioSource::Mix() const {
  VoiceMix mix{.gain = Loudness(), .pitch = std::max(kLowestPitch, _pitch), .loops = _loop};
  if (_spatialBlend > 0) {
    const Vec2 offset = OffsetFromListener(GetNode());
    // An offset of (3, 4) at full blend, with a minimum distance of 1, pans by 0.5 * 3 / 5 = 0.3.
    // The floor of 1 prevents division by zero, and a large minimum distance draws near sounds to
    // the centre.
    mix.pan = kWidestPan * Clamp01(_spatialBlend) * offset.x / std::max({glm::length(offset), _minDistance, 1.0f});
  }
  return mix;
}

}  // namespace engine
