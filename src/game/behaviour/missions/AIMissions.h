#pragma once

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

enum class AIMissionType { None, Moving, Teleport };

// TODO(behaviour): the three kinds below.
class AIMission : public Object {
 public:
  bool IsComplete() const { return true; }
};

class AIMovingMission : public AIMission {
 public:
  void setPath(const GridPath& path) {}
  bool fusionPath(const GridPath& path) { return false; }
  Vec2Int TargetPos() const { return {}; }
};

class AITeleportMission : public AIMission {
 public:
  void setPath(int srcRow, int srcCol, int endRow, int endCol) {}
  bool changeTarget(int endRow, int endCol) { return false; }
};

// Makes the missions of creatures.
// TODO(behaviour)
class AIMissions {
 public:
  static Ref<AIMission> applyMission(AIMissionType type) {
    return type == AIMissionType::Moving ? Ref<AIMission>(MakeRef<AIMovingMission>()) : MakeRef<AITeleportMission>();
  }
};

}  // namespace Tessel
