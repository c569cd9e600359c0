#pragma once

#include "game/Prelude.h"

namespace Tessel {

class Scene;
class SoundInfo;

// The sounds of the landscape: a beach that grows louder towards the map's edge, the sea while the beach is loud, and
// now and then the mountains.
class SceneAmbience {
 public:
  SceneAmbience();

  void StartMountains() { _mountain.Start(); }
  // `edgeDistance` is the camera's distance from the shore, in cells.
  void RefreshBeach(const Scene& scene, int edgeDistance);
  void CheckSound(const Scene& scene, int delta);
  void SetMute(bool mute);
  // The beach plays on unheard, and serves the next scene too.
  void Dispose_Sound();

 private:
  // A group of sounds that take turns, with pauses of random length.
  struct RandomSounds {
    void Start();
    // Counts the pause down.
    bool IsDue(int delta);
    // Then waits for the sound to end, and a pause after it.
    void Play(int soundId);
    int Pick(int group);

    int minPauseOption;
    int maxPauseOption;
    bool isOn = false;
    float delay = 0;  // Milliseconds.
    int lastSound = 0;
  };

  // Never the sound that played last; 0 when there is no other.
  int RandomSeaSound(const Scene& scene);
  int RandomMountainSound(const Scene& scene);
  void SetBeachVolume(float volume);

  Ref<SoundInfo> _soundInfo;
  RandomSounds _sea;
  RandomSounds _mountain;
};

}  // namespace Tessel
