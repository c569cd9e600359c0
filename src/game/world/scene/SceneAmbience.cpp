/*
 * Sets the beach's volume by the camera's distance from the edge and times two groups of random
 * sounds. RefreshBeach also switches the sea group on or off by the volume it has just worked out.
 * CheckSound counts the delays down and, once a group is due, picks a sound and plays it, which
 * sets the next delay. The beach sound is started once and kept in _soundInfo, so later calls only
 * change its volume.
 */
#include "game/world/scene/SceneAmbience.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundEx.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/framework/sound/SoundManager.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/staticdata/rows/Sound.h"

namespace Tessel {
namespace {

// The entries of a scene's enSound column.
constexpr int kBeachSound = 0;
constexpr int kSeaGroup = 1;
constexpr int kMountainGroup = 2;

constexpr float kFirstSoundDelay = 5000;
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

SceneAmbience::SceneAmbience()
    : _sea{OptionId::OP_BEACH_SOUND_RANDOM_MIN, OptionId::OP_BEACH_SOUND_RANDOM_MAX},
      _mountain{OptionId::OP_MOUNTAIN_SOUND_RANDOM_MIN, OptionId::OP_MOUNTAIN_SOUND_RANDOM_MAX} {}

void SceneAmbience::RefreshBeach(const Scene& scene, int edgeDistance) {
  const Ref<Sound> beach = StaticDataFactory::findSound(scene.getEnSound(kBeachSound));
  if (!beach) return;

  const int loudWithin = Options::GetIntOption(OptionId::OP_BEACH_SOUND_MAX_DISTANCE);
  const int silentFrom = Options::GetIntOption(OptionId::OP_BEACH_SOUND_MIN_DISTANCE);
  const bool isInEarshot = edgeDistance < silentFrom;
  // If the sound could not be started, _soundInfo stays null and the next refresh in earshot tries
  // again.
  if (isInEarshot && !_soundInfo) {
    _soundInfo = GameManager::PlaySoundByID(beach->getId(), TesselGame::GetSoundManager().SoundRoot().Get());
  }

  float volume = 0;
  if (isInEarshot && _soundInfo) {
    volume = beach->getMaxVolume();
    if (edgeDistance >= loudWithin) {
      // Fades in a straight line between the two distances. With loudWithin 10 and silentFrom 30,
      // a distance of 25 gives (30 - 25) / (30 - 10), a quarter of the full volume. The divisor
      // cannot be zero, because a distance that reaches this line is at least loudWithin and below
      // silentFrom.
      volume *= static_cast<float>(silentFrom - edgeDistance) / static_cast<float>(silentFrom - loudWithin);
    }
  }
  SetBeachVolume(volume);

  // Exactly half the volume still counts as quiet. The sea starts only on the change from off to
  // on; starting it at each refresh would reset its delay whenever the camera moves.
  if (volume <= beach->getMaxVolume() / 2) {
    _sea.isOn = false;
  } else if (!_sea.isOn) {
    _sea.Start();
  }
}

void SceneAmbience::CheckSound(const Scene& scene, int delta) {
  if (_sea.IsDue(delta)) _sea.Play(RandomSeaSound(scene));
  if (_mountain.IsDue(delta)) _mountain.Play(RandomMountainSound(scene));
}

int SceneAmbience::RandomSeaSound(const Scene& scene) {
  return _sea.Pick(scene.getEnSound(kSeaGroup));
}

int SceneAmbience::RandomMountainSound(const Scene& scene) {
  return _mountain.Pick(scene.getEnSound(kMountainGroup));
}

void SceneAmbience::SetMute(bool mute) {
  if (_soundInfo && _soundInfo->AudioSource) _soundInfo->AudioSource->SetMute(mute);
}

void SceneAmbience::Dispose_Sound() {
  SetBeachVolume(0);
  _sea.isOn = _mountain.isOn = false;
  _sea.delay = _mountain.delay = 0;
}

void SceneAmbience::SetBeachVolume(float volume) {
  if (_soundInfo && _soundInfo->AudioSource) _soundInfo->AudioSource->SetVolume(volume);
}

void SceneAmbience::RandomSounds::Start() {
  isOn = true;
  delay = kFirstSoundDelay;
}

bool SceneAmbience::RandomSounds::IsDue(int delta) {
  if (!isOn) return false;

  // Once due, a group stays due until Play sets a new delay.
  delay -= static_cast<float>(delta);
  return delay <= 0;
}

void SceneAmbience::RandomSounds::Play(int soundId) {
  const Ref<SoundInfo> sound = GameManager::PlaySoundByID(soundId);
  const float position = sound && sound->AudioSource ? sound->AudioSource->Time() : 0;
  const int pause =
      Random::Shared().Range(Options::GetIntOption(minPauseOption), Options::GetIntOption(maxPauseOption));
  // The pause options are in seconds, the delay in milliseconds: a position of 0 and a pause of 20
  // give 20000. A sound that did not start counts as position 0, so the group still waits before
  // its next try.
  delay = (position + static_cast<float>(pause)) * kMillisecondsPerSecond;
}

// Never the same sound twice in a row, so a group of one alternates with silence.
int SceneAmbience::RandomSounds::Pick(int group) {
  std::vector<int> candidates;
  for (const Ref<Sound>& sound : SoundEx::GetSoundListByGroup(group)) {
    if (sound->getId() != lastSound) candidates.push_back(sound->getId());
  }
  // With no candidate the result is 0, and storing it makes the group's only sound eligible again:
  // a group of just sound 7 yields 7, 0, 7, 0.
  lastSound = ElementOr(candidates, Random::Shared().Next(Count(candidates)));
  return lastSound;
}

}  // namespace Tessel
