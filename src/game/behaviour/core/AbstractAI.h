#pragma once

#include <deque>

#include "game/behaviour/abilities/ActionAbility.h"
#include "game/behaviour/core/AIParts.h"
#include "game/behaviour/missions/AIBaseMission.h"

namespace Tessel {

// Drives one creature: it runs missions one after another through an ability that moves and one that animates, and
// asks its decision, if it has one, for more. Its owner ticks it. Nothing of it is saved.
//
// A mission hears Starting in its first frame, then one of Completed, ForceStop and ForceClear; the moving ability
// hears each event first.
class AbstractAI : public Object {
 public:
  // The entity and the environment must last as long as the AI.
  void init(IAIEntity& entity, IAIEnvironment& env, const MAIOption& option);
  void bindDecision(Ref<AbstractDecision> decision);
  void dispose();

  virtual void onFrameUpdate(int64_t time, int delta);
  // Runs two more updates first.
  void pause();
  void resume();

  // An empty or completed mission is dropped.
  void appendMission(const Ref<AIBaseMission>& mission);
  Ref<AIBaseMission> CurMission() const { return _curMission; }
  bool IsNothingCanDo() const { return !_missionProcessing; }
  // The first finishes the step under way; the second only drops the offset.
  void forceStopMission() { _clearMission(AIMissionEvent::ForceStop); }
  void forceClearMission() { _clearMission(AIMissionEvent::ForceClear); }

  virtual void forceIdle() {}
  virtual void forceMoving() {}
  // Handed to the decision.
  void PostCommand(std::string_view cmd, int p1 = 0, int p2 = 0);
  // The clip to play for a wanted one.
  virtual std::string customState(const std::string& state) const;

  IAIEntity& Entity() const { return *_entity; }
  IAIEnvironment& Env() const { return *_env; }
  const MAIOption& Option() const { return _option; }
  Ref<AbstractAbility> Mobility() const { return _mobility; }
  Ref<ActionAbility> Actions() const { return _actions; }
  Ref<AbstractDecision> Decistion() const { return _decision; }

 protected:
  // By default it walks the grid and shows 2D clips.
  explicit AbstractAI(Ref<AbstractAbility> mobility = nullptr, Ref<ActionAbility> actions = nullptr);

  virtual void onMissionStarting(AIBaseMission& /*mission*/) {}
  virtual void onMissionComplete(AIBaseMission& /*mission*/) {}

 private:
  void RunMissions(int64_t time, int delta);
  void FinishMission();
  void Raise(AIMissionEvent event, const Ref<AIBaseMission>& mission);
  void _clearMission(AIMissionEvent event);

  MAIOption _option;
  IAIEntity* _entity = nullptr;
  IAIEnvironment* _env = nullptr;
  Ref<AbstractAbility> _mobility;
  Ref<ActionAbility> _actions;
  Ref<AbstractDecision> _decision;

  Ref<AIBaseMission> _curMission;
  std::deque<Ref<AIBaseMission>> _missionQueue;
  bool _ready = false;
  bool _pausing = false;
  bool _missionProcessing = false;
};

}  // namespace Tessel
