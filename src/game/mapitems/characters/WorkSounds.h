#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The npcAct column of MapResource.
enum class MNpcAct { Cut, Mine, Dig };

// Times the strokes of a character's tool by its MainPlayer row. Times are milliseconds.
class WorkSounds {
 public:
  void Start(int characterId, MNpcAct act, int duration);
  void Stop() { _needPlaySound = false; }
  // Plays the stroke that is due, with its splinters beside `feet`.
  void Update(int delta, Vec3 feet, bool facesLeft);

 private:
  int NextSoundId();
  float TimeOf(int parameter) const;

  int _characterId = 0;
  MNpcAct _act = MNpcAct::Cut;
  bool _needPlaySound = false;
  float _playSoundDelay = 0;
  int _curSoundIndex = 0;
  int _totalSoundTime = 0;
};

}  // namespace Tessel
