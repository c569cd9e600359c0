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
    void Update(int group, int delta);
    int Pick(int group);

    int minPauseOption;
    int maxPauseOption;
    bool isOn = false;
    float delay = 0;  // Milliseconds.
    int lastSound = 0;
  };

  void SetBeachVolume(float volume);

  Ref<SoundInfo> _soundInfo;
  RandomSounds _sea;
  RandomSounds _mountain;
};

}  // namespace Tessel
