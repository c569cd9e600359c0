/*
 * Advances one creature frame by frame. The decision ticks first, then the current mission passes
 * through the moving and the animating ability, and an AI with nothing left to do asks the
 * decision for its next mission. One mission is current while later ones wait in a queue, and a
 * mission that ends goes back to the AIMissions pool. Callbacks can replace the mission or dispose
 * of the AI in the middle of a step, so the code reads _curMission afresh after them.
 */
#include "game/behaviour/core/AbstractAI.h"

#include "game/behaviour/AniActConst.h"
#include "game/behaviour/abilities/MovingAbility.h"
#include "game/behaviour/missions/AIMissions.h"
#include "game/framework/core/VirtualTime.h"

namespace Tessel {

AbstractAI::AbstractAI(Ref<AbstractAbility> mobility, Ref<ActionAbility> actions)
    : _mobility(std::move(mobility)), _actions(std::move(actions)) {
  // Both abilities are called without null checks from here on, so a missing one gets its default.
  if (!_mobility) _mobility = MakeRef<MovingAbility>();
  if (!_actions) _actions = MakeRef<ActionAbility>();
}

void AbstractAI::init(IAIEntity& entity, IAIEnvironment& env, const MAIOption& option) {
  _entity = &entity;
  _env = &env;
  // The option is stored before the abilities refresh, because they are handed the AI itself.
  _option.copyFrom(option);
  _mobility->refreshOption(*this);
  _actions->refreshOption(*this);
  _ready = true;
}

void AbstractAI::bindDecision(Ref<AbstractDecision> decision) {
  _decision = std::move(decision);
  if (!_decision) return;

  _decision->bindAI(*this);
  _decision->reset();
}

// The abilities stay, because this can be called from within their step.
void AbstractAI::dispose() {
  // With _ready off, later updates and forced stops return at once. The missions are dropped
  // without an event and do not go back to the pool.
  _ready = _pausing = _missionProcessing = false;
  _decision = nullptr;
  _curMission = nullptr;
  _missionQueue.clear();
}

void AbstractAI::onFrameUpdate(int64_t time, int delta) {
  if (!_ready || _pausing) return;

  // A callback may release the owner's last reference, so this one holds the AI until the update
  // returns.
  const Ref<AbstractAI> keepAlive = this;
  if (const Ref<AbstractDecision> decision = _decision) decision->onFrame(time, delta, CurMission().Get());
  if (_missionProcessing) RunMissions(time, delta);
  // Asked in the same frame in which the queue runs dry, but the new mission only starts in the
  // next one.
  if (_decision && !_missionProcessing) appendMission(Decistion()->nextMission());
}

void AbstractAI::RunMissions(int64_t time, int delta) {
  if (const Ref<AIBaseMission> mission = _curMission; mission && mission->Starting()) {
    mission->startedNotify();
    onMissionStarting(*mission);
    Raise(AIMissionEvent::Starting, mission);
  }
  _mobility->onFrame(time, delta, CurMission().Get());
  // A callback of the move may have put a new mission in its place, which has yet to start.
  if (_curMission && _curMission->Starting()) return;

  _actions->onFrame(time, delta, CurMission().Get());
  if (_curMission && _curMission->Completed()) FinishMission();
  if (_curMission) return;

  _missionProcessing = !_missionQueue.empty();
  if (!_missionProcessing) return;
  _curMission = _missionQueue.front();
  _missionQueue.pop_front();
}

void AbstractAI::FinishMission() {
  const Ref<AIBaseMission> mission = _curMission;
  Raise(AIMissionEvent::Completed, mission);
  onMissionComplete(*mission);
  if (_decision) _decision->onMissionComplete(*mission);
  // A callback that stopped the AI has already returned the mission; a second return would put it
  // in the pool twice.
  if (_curMission == mission) AIMissions::reclaimMission(std::exchange(_curMission, nullptr));
}

void AbstractAI::Raise(AIMissionEvent event, const Ref<AIBaseMission>& mission) {
  _mobility->onEvent(event, mission.Get());
  _actions->onEvent(event, mission.Get());
}

void AbstractAI::pause() {
  Raise(AIMissionEvent::Pause, CurMission());
  onFrameUpdate(VirtualTime::CurTime, VirtualTime::Delta);
  onFrameUpdate(VirtualTime::CurTime, VirtualTime::Delta);
  // Set last, because onFrameUpdate does nothing while it is on.
  _pausing = true;
}

void AbstractAI::resume() {
  _pausing = false;
  Raise(AIMissionEvent::Resume, CurMission());
}

void AbstractAI::appendMission(const Ref<AIBaseMission>& mission) {
  // A walk over a path of one point, for example, arrives here already completed.
  if (!mission || mission->Completed()) return;

  _missionProcessing = true;
  if (_curMission) {
    _missionQueue.push_back(mission);
  } else {
    _curMission = mission;
  }
}

void AbstractAI::_clearMission(AIMissionEvent event) {
  if (!_ready) return;

  // Taken out first: the event reaches the owner, who may stop the AI again.
  if (const Ref<AIBaseMission> mission = std::exchange(_curMission, nullptr)) {
    Raise(event, mission);
    AIMissions::reclaimMission(mission);
  }
  // Queued missions never started, so they get no event. _missionProcessing stays as it was; the
  // next update finds nothing to run and turns it off.
  for (const Ref<AIBaseMission>& queued : _missionQueue) AIMissions::reclaimMission(queued);
  _missionQueue.clear();
  _actions->Show(MapAIState::Idle);
}

void AbstractAI::PostCommand(std::string_view cmd, int p1, int p2) {
  if (_decision) Decistion()->PostCommand(cmd, p1, p2);
}

std::string AbstractAI::customState(const std::string& state) const {
  // A length of 0 means that the creature lacks the clip.
  return _entity->GetAniLength(state) > 0 ? state : AniActConst::FacingTheViewer(state);
}

}  // namespace Tessel
