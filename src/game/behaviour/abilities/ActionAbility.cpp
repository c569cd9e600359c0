/*
 * Picks an animation clip from a state and two directions, and counts down the action missions.
 * The setters only record what is wanted; refreshAni compares it with what is current and, on a
 * change, passes it to the virtual _playAni, which ends in Play. The clip name that Play keeps
 * feeds back into the next choice, so an idle or a straight walk can keep the look of the clip
 * before it. Directions must therefore be set before the refresh that shows them.
 */
#include "game/behaviour/abilities/ActionAbility.h"

#include "game/behaviour/AniActConst.h"
#include "game/behaviour/core/AbstractAI.h"
#include "game/behaviour/missions/AIBaseMission.h"

namespace Tessel {

namespace {

using enum MapAIDirection;

// The four ways that a sprite is drawn facing: along the rows and columns.
struct ClipSet {
  MapAIDirection facing;
  const char* walk;
  const char* idle;
};

// Each walk clip stands beside the idle clip with the same facing, and IdleClip relies on that
// pairing to end a walk without a visible turn.
constexpr ClipSet kClipSets[] = {
    {RightDown, AniActConst::walk_r, AniActConst::idle_r},
    {LeftDown, AniActConst::walk_d, AniActConst::idle_d},
    {RightUp, AniActConst::walk_u, AniActConst::idle_u},
    {LeftUp, AniActConst::walk_l, AniActConst::idle_l},
};

const char* EatClip(MapAIDirection facing) {
  if (facing == None) return AniActConst::None;
  const bool looksRight = facing == Up || MapAIUtils::CompatibleLeftRightDirection(facing) == Right;
  return looksRight ? AniActConst::eat_r : AniActConst::eat_d;
}

}  // namespace

void ActionAbility::setDirection(MapAIDirection direction, MapAIDirection enddirection) {
  _newDirection = direction;
  _endDirection = enddirection;
  _ignoreMovingDirection = false;
}

// setDirection lowers the flag, so it has to be raised after that call.
void ActionAbility::forceDirection(MapAIDirection direction, MapAIDirection enddirection) {
  setDirection(direction, enddirection);
  _ignoreMovingDirection = true;
}

void ActionAbility::refreshAni() {
  if (_newState == _curState && _newDirection == _curDirection) return;

  _curState = _newState;
  // The old direction moves to _lastDirection before _playAni runs, because the 3D idle reads it
  // there. The flag falls only after a clip has been chosen, so a forced facing counts for one
  // clip.
  _lastDirection = std::exchange(_curDirection, _newDirection);
  _playAni(_curState, _curDirection);
  _ignoreMovingDirection = false;
}

void ActionAbility::Show(MapAIState state) {
  setState(state);
  refreshAni();
}

void ActionAbility::onEvent(AIMissionEvent event, AIBaseMission* mission) {
  const auto* action = dynamic_cast<AIActionMission*>(mission);
  if (!action) return;

  if (event == AIMissionEvent::Starting) {
    _actionDuration = action->MissionDuration;
    Show(action->AIState());
  } else if (event == AIMissionEvent::Completed) {
    _actionDuration = 0;
  } else if (event == AIMissionEvent::ForceClear) {
    // Writing current and new values together drops a change not yet shown. The direct call plays
    // idle even where refreshAni would see no difference.
    _curState = _newState = MapAIState::Idle;
    _lastDirection = _newDirection = _curDirection;
    _playAni(_curState, _curDirection);
  }
}

void ActionAbility::onFrame(int64_t /*time*/, int delta, AIBaseMission* mission) {
  if (!dynamic_cast<AIActionMission*>(mission)) return;

  // A duration of 1000 with frames of 400 leaves 600, 200 and then -200, so the third frame
  // completes the mission.
  _actionDuration -= delta;
  if (_actionDuration < 1) mission->missionComplete();
}

void ActionAbility::_playAni(MapAIState aiState, MapAIDirection curDirection) {
  switch (aiState) {
    case MapAIState::Idle: return Play(IdleClip(curDirection));
    case MapAIState::Moving: return Play(WalkClip(curDirection));
    case MapAIState::Eating: return Play(EatClip(curDirection));
    case MapAIState::Flying: return Play(AniActConst::flying);
    case MapAIState::Gliding: return Play(AniActConst::gliding);
    case MapAIState::Swaying: return Play(AniActConst::swaying);
    case MapAIState::None: return Play(AniActConst::None);
  }
}

void ActionAbility::Play(const std::string& clip) {
  // The name kept is the one customState returns, not the one asked for, and the later comparisons
  // with walk and idle clips work on it.
  _curBuildingState = AI().customState(clip);
  Entity().changeState(_curBuildingState);
}

MapAIDirection ActionAbility::ShownFacing() const {
  for (const ClipSet& set : kClipSets) {
    if (_curBuildingState == set.walk || _curBuildingState == set.idle) return set.facing;
  }
  return None;
}

const char* ActionAbility::IdleClip(MapAIDirection facing) const {
  for (const ClipSet& set : kClipSets) {
    // After walk_u the idle is idle_u even if the facing is now Left; with a forced facing the
    // loop finds nothing and Left gives idle_l. Down, LeftDown and None end at idle_d.
    if (!_ignoreMovingDirection && _curBuildingState == set.walk) return set.idle;
  }
  if (facing == RightDown || facing == Right) return AniActConst::idle_r;
  if (facing == RightUp || facing == Up) return AniActConst::idle_u;
  if (facing == LeftUp || facing == Left) return AniActConst::idle_l;
  return AniActConst::idle_d;
}

// A straight screen direction lies between two clips. The end of the walk decides, or else the clip that shows.
const char* ActionAbility::WalkClip(MapAIDirection facing) const {
  const auto lean = [this](MapAIDirection (*partOf)(MapAIDirection)) {
    // Up with an end direction of LeftUp leans Left and gives walk_l. If neither the end nor the
    // shown clip leans, Up stays walk_u, Down walk_d, Right walk_r and Left walk_l.
    return partOf(_endDirection) != None ? partOf(_endDirection) : partOf(ShownFacing());
  };
  const MapAIDirection sideways = lean(&MapAIUtils::CompatibleLeftRightDirection);
  const MapAIDirection upOrDown = lean(&MapAIUtils::CompatibleUpDownDirection);
  switch (facing) {
    case RightDown: return AniActConst::walk_r;
    case LeftDown: return AniActConst::walk_d;
    case RightUp: return AniActConst::walk_u;
    case LeftUp: return AniActConst::walk_l;
    case Down: return sideways == Right ? AniActConst::walk_r : AniActConst::walk_d;
    case Up: return sideways == Left ? AniActConst::walk_l : AniActConst::walk_u;
    case Right: return upOrDown == Up ? AniActConst::walk_u : AniActConst::walk_r;
    case Left: return upOrDown == Down ? AniActConst::walk_d : AniActConst::walk_l;
    default: return AniActConst::None;
  }
}

void Action3DAbility::_playAni(MapAIState aiState, MapAIDirection curDirection) {
  if (aiState == MapAIState::Moving) {
    Entity().setRotateAngle(curDirection == None ? Entity().RotateAngle()
                                                 : MapAIUtils::CompatibleUpDownAngle(curDirection));
    return Play(AniActConst::res_walk);
  }
  if (aiState != MapAIState::Idle) return Play(AniActConst::None);

  // This must be read before Play replaces the clip name. A stop that also changes the direction
  // keeps the angle of the walk, unless the facing was forced.
  const bool keepsFacing = !_ignoreMovingDirection && _curBuildingState == AniActConst::res_walk;
  Entity().setRotateAngle(MapAIUtils::CompatibleUpDownAngle(keepsFacing ? _lastDirection : curDirection));
  Play(AniActConst::res_idle);
}

}  // namespace Tessel
