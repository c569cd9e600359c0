/*
 * Runs a map character's timed actions on top of its missions. SetState stores the state, its
 * duration and a callback; onFrameUpdate counts the time down, switches to the matching idle pose
 * and calls back. _isIdle means that no action is being timed, and missions are updated either
 * way. Side steps are found here, but the walk itself is handed to the character's item.
 */
#include "game/behaviour/characters/NpcAI.h"

#include "game/behaviour/AniActConst.h"
#include "game/behaviour/MapGridUtils.h"
#include "game/framework/core/VirtualTime.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemNpc.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"

namespace Tessel {

constexpr int kShortestStepAside = 2;
constexpr int kLongestStepAside = 8;

NpcAI::NpcAI(MapItemNpc& npc, const Ref<MMapInfo>& map, Ref<ActionAbility> actions)
    : SpriteAI(*npc.MsInfo(), *map, getHumanOption(), nullptr, std::move(actions)), _npc(&npc) {
  _snapsToPixels = true;
}

MAIOption NpcAI::getHumanOption() {
  return StrollerOption(Options::GetFloatOption(OptionId::OP_MAINPLAYER_MOVE_SPEED));
}

void NpcAI::SetState(const std::string& state, int time, Action callback, MapAIDirection dir) {
  _curState = state;
  HandlerDir(dir);
  changeState(state);
  _actionDuration = time;
  _isIdle = false;
  // Overwriting the callback is what silences a replaced action.
  _callback = std::move(callback);
}

void NpcAI::forceIdle() {
  _actionDuration = 0;
  _callback = nullptr;
  // The ordinary update ends the action, so the idle pose is chosen just as it is when the time
  // runs out. The missions get an extra update as well.
  onFrameUpdate(VirtualTime::CurTime, VirtualTime::Delta);
  _isIdle = true;
}

void NpcAI::onFrameUpdate(int64_t time, int delta) {
  // The update or the callback may release the last other reference to this AI, and members are
  // still used after the update.
  const Ref<NpcAI> keepAlive = this;
  SpriteAI::onFrameUpdate(time, delta);
  // The request is cleared before the attempt, so it is tried once even when no path is found.
  if (std::exchange(_forceMoving, false)) StepAside();
  if (_isIdle) return;

  // With frames of 200 ms an action of 500 ms goes to 300, 100 and -100, and ends in the third
  // frame.
  _actionDuration -= delta;
  if (_actionDuration > 0) return;

  _curState = IdleAfter(_curState);
  changeState(_curState);
  // This must come before the callback. A callback that starts the next action with SetState
  // clears the flag, and setting it afterwards would stop that action from ever being timed.
  _isIdle = true;
  _callback();
}

// Without a scope the direction is drawn at random.
void NpcAI::StepAside() {
  GridPath path;
  if (MapGridUtils::detectSimplePath(*getLogicGrid(), RowIndex(), ColIndex(), 0, 0, kShortestStepAside,
                                     kLongestStepAside, /*movingScope=*/0, MapGridUtils::kAvoidAllObjects, path)) {
    _npc->forcePath(path);
  }
}

const char* NpcAI::IdleAfter(const std::string& state) const {
  // Only the three right-facing work states keep facing right; every other state ends in idle_d.
  const bool facesRight = state == AniActConst::mine_r || state == AniActConst::cut_r || state == AniActConst::dig_r;
  return facesRight ? AniActConst::idle_r : AniActConst::idle_d;
}

std::string NpcAI::customState(const std::string& state) const {
  return AniActConst::FacingTheViewer(state);
}

void NpcAI::setGridPos(int row, int col) {
  // The base class moves the sprite first, so the item is told when the new cell is already set.
  SpriteAI::setGridPos(row, col);
  _npc->OnPosChangeNotify();
}

void NpcAI::tweenEffect(EffectType /*type*/, float time, float rate, int loop, float start) {
  // The requested effect type is ignored and the fade is used, with the caller's timing.
  _sprite.As<MSpriteInfo>()->SetResTweenEffect(EffectType::Alpha, time, rate, loop, start);
}

void NpcAI::autoAlpha() {
  _sprite.As<MSpriteInfo>()->SetTag_Auto_alpha(true);
}

void NpcAI::teleport(int row, int col) {
  _sprite->SetRotateIM(true);
  SpriteAI::teleport(row, col);
}

}  // namespace Tessel
