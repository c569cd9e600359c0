#pragma once

#include "game/behaviour/characters/NpcAI.h"

namespace Tessel {

// For a character that is a 3D model.
class Npc3DAI : public NpcAI {
 public:
  Npc3DAI(MapItemNpc& npc, const Ref<MMapInfo>& map) : NpcAI(npc, map, MakeRef<Action3DAbility>()) {}

  std::string customState(const std::string& state) const override { return state; }

 private:
  void HandlerDir(MapAIDirection standDir) override { setRotateAngle(MapAIUtils::CompatibleUpDownAngle(standDir)); }
  const char* IdleAfter(const std::string& state) const override;
};

}  // namespace Tessel
