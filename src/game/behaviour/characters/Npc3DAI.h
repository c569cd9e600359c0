#pragma once

#include "game/behaviour/characters/NpcAI.h"

namespace Tessel {

// Moves a character that is drawn as a model.
// TODO(behaviour)
class Npc3DAI : public NpcAI {
 public:
  using NpcAI::NpcAI;
};

}  // namespace Tessel
