#pragma once

#include "game/behaviour/MapAIUtils.h"
#include "game/behaviour/core/AIParts.h"

namespace Tessel {

// Turns a creature's state and facing into an animation clip, and times the action missions. What is set shows at the
// next refreshAni.
class ActionAbility : public AbstractAbility {
 public:
  void setState(MapAIState state) { _newState = state; }
  // `enddirection` leads to the end of the walk.
  void setDirection(MapAIDirection direction, MapAIDirection enddirection);
  // The next idle clip follows this facing instead of the last walk.
  void forceDirection(MapAIDirection direction, MapAIDirection enddirection);
  void refreshAni();
  // setState and refreshAni.
  void Show(MapAIState state);

  void onEvent(AIMissionEvent event, AIBaseMission* mission) override;
  void onFrame(int64_t time, int delta, AIBaseMission* mission) override;

 protected:
  virtual void _playAni(MapAIState aiState, MapAIDirection curDirection);
  void Play(const std::string& clip);

  std::string _curBuildingState;  // The clip played last.
  bool _ignoreMovingDirection = false;
  MapAIDirection _lastDirection = MapAIDirection::None;

 private:
  const char* IdleClip(MapAIDirection facing) const;
  const char* WalkClip(MapAIDirection facing) const;
  // Where the last walk or idle clip looks.
  MapAIDirection ShownFacing() const;

  MapAIState _curState = MapAIState::None;
  MapAIState _newState = MapAIState::None;
  MapAIDirection _curDirection = MapAIDirection::None;
  MapAIDirection _newDirection = MapAIDirection::None;
  MapAIDirection _endDirection = MapAIDirection::None;
  int _actionDuration = 0;
};

// For 3D figures, which turn instead of changing clips.
class Action3DAbility : public ActionAbility {
  void _playAni(MapAIState aiState, MapAIDirection curDirection) override;
};

}  // namespace Tessel
