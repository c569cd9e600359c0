#pragma once

#include "game/Prelude.h"

namespace Tessel {

class Sound;

// The Sound sheet by clip path and by group.
class SoundEx {
 public:
  static void InitSound();

  // Of two rows with one path, the later.
  static Ref<Sound> GetSoundByName(const std::string& name);
  // In sheet order; empty for an unknown group.
  static std::vector<Ref<Sound>> GetSoundListByGroup(int group);
};

}  // namespace Tessel
