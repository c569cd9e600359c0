#pragma once

#include "game/behaviour/missions/AIMissions.h"

namespace Tessel {

class MapItemNpc;
class MMapInfo;

enum class MapAIState { Idle = 1 };
enum class MapAIDirection { Right = 3, Left = 6 };

// TODO(behaviour)
struct AIActionAbility : Object {
  void setState(MapAIState state) {}
  void refreshAni() {}
};

// Moves a character.
// TODO(behaviour)
class NpcAI : public Object {
 public:
  NpcAI(MapItemNpc& npc, const Ref<MMapInfo>& map) {}
  void onFrameUpdate(int time, int delta) {}
  Ref<AIMission> CurMission() const { return nullptr; }
  bool IsNothingCanDo() const { return true; }
  void appendMission(const Ref<AIMission>& mission) {}
  void forceStopMission() {}
  void forceIdle() {}
  void forceMoving() {}
  Ref<AIActionAbility> ActionAbility() const { return MakeRef<AIActionAbility>(); }
  void SetState(const std::string& state, int time, Action callback, MapAIDirection direction) {}
};

}  // namespace Tessel
