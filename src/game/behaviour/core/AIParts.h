#pragma once

// The two kinds of part that an AI is put together from.

#include "engine/base/Random.h"
#include "game/behaviour/core/AITypes.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

class AbstractAI;
class AIBaseMission;

// Reaches the creature, the map and the options through its AI.
class AIPart : public Object {
 protected:
  AbstractAI& AI() const;
  IAIEntity& Entity() const;
  IAIEnvironment& Env() const;
  const MAIOption& Option() const;
  GridIndex Cell() const { return {Entity().RowIndex(), Entity().ColIndex()}; }

  Handle<AbstractAI> _ai;
};

// Carries out the missions of the types that it serves. The mission may be null.
class AbstractAbility : public AIPart {
 public:
  void refreshOption(AbstractAI& ai);
  virtual void onEvent(AIMissionEvent /*event*/, AIBaseMission* /*mission*/) {}
  virtual void onFrame(int64_t time, int delta, AIBaseMission* mission) = 0;

 protected:
  void ShowState(MapAIState state) const;
  void ShowOffset(Vec2 offset) const;
};

// Chooses what the creature does next.
class AbstractDecision : public AIPart {
 public:
  void bindAI(AbstractAI& ai);
  virtual void reset() {}
  virtual void onMissionComplete(AIBaseMission& /*mission*/) {}
  // Before the missions run.
  virtual void onFrame(int64_t /*time*/, int /*delta*/, AIBaseMission* /*mission*/) {}
  // Asked in every frame that ends with nothing to do.
  virtual Ref<AIBaseMission> nextMission() = 0;
  virtual void PostCommand(std::string_view /*cmd*/, int /*p1*/, int /*p2*/) {}

 protected:
  virtual void onInit() {}

  // A path on the start cell's terrain; empty when there is none.
  GridPath FindPath(GridIndex from, GridIndex to, int limit) const;
  Ref<AIBaseMission> IdleForAWhile(Random& random) const;
};

}  // namespace Tessel
