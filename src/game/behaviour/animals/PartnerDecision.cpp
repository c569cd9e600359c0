/*
 * Each frame first answers the player's moves when following, then, if the AI has nothing to do,
 * handles the arrival and starts a patrol. _keptPoint is the centre of it all: the player's cell
 * or the home. _isMoving marks a trip whose arrival is still to be handled, and _partrolActive
 * allows a patrol once _nextPatrolStamp has passed. Nothing here runs while no player is active,
 * not even for a companion kept at home.
 */
#include "game/behaviour/animals/PartnerDecision.h"

#include "game/behaviour/animals/PartnerAI.h"
#include "game/behaviour/missions/AIMissions.h"
#include "game/framework/util/MathUtils.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"

namespace Tessel {

namespace {

// Cells.
constexpr int MIN_AROUND_DISTANCE = 3;
constexpr int MAX_AROUND_DISTANCE = 8;
constexpr int NEARBY_RANDOM = 5;

// Milliseconds.
constexpr int START_MOVING_DELAY_TIME = 400;
constexpr int ENTER_IDLE_DELAY_TIME = 600;
constexpr int PARTROL_TIME_RANDOM = 4000;
constexpr int PARTROL_TIME_RANDOM2 = 10000;
constexpr int kShortPause = 1000;
constexpr int kHomePause = 3000;

int PauseWhileFollowing() {
  return kShortPause + MathUtils::RandomInt(PARTROL_TIME_RANDOM);
}

}  // namespace

void PartnerDecision::onInit() {
  // Patrol goals lie up to MAX_AROUND_DISTANCE from the kept point, and paths may be longer than
  // the helper's limit by as much.
  _pathLimit = MapHelper::GetPathLimitLength() + MAX_AROUND_DISTANCE;
}

Ref<AIBaseMission> PartnerDecision::nextMission() {
  return nullptr;
}

void PartnerDecision::PostCommand(std::string_view cmd, int p1, int p2) {
  if (cmd == "follow") _followActive = true;
  if (cmd != "home") return;

  _followActive = false;
  KeepTo({p1, p2});
  // No walk home is appended here. With the mission stopped, _isMoving lets onFrame call Arrive,
  // which uses up _needGoHome and clears the patrol stamp, so the first patrol around the home
  // makes the trip.
  _needGoHome = _isMoving = true;
  AI().forceStopMission();
  _partrolActive = true;
  _nextPatrolStamp = 0;
}

void PartnerDecision::KeepTo(GridIndex cell) {
  // The terrain is stored with the cell, so later searches keep to the terrain of the kept point
  // rather than the companion's.
  _keptPoint = cell;
  _keptTerrain = Env().getTerrainTag(cell.Row, cell.Col);
}

void PartnerDecision::onFrame(int64_t time, int delta, AIBaseMission* /*mission*/) {
  if (!MapCommon::PlayerActive) return;

  if (_followActive) AnswerPlayer(time, delta);
  if (!AI().IsNothingCanDo()) return;

  if (_isMoving) Arrive(time);
  if (_partrolActive && _nextPatrolStamp < time) Patrol(time);
}

void PartnerDecision::AnswerPlayer(int64_t time, int delta) {
  const GridIndex player{MapCommon::PlayerPosGridRow, MapCommon::PlayerPosGridCol};
  if (player != _keptPoint) {
    KeepTo(player);
    _needMove = true;
    _partrolActive = false;
    // Each new player cell starts the 400 ms again, so the companion waits until the player stays
    // on a cell that long. Before _movingDelayStamp the old, used-up delay is left and the answer
    // comes at once.
    if (_movingDelayStamp < time) _delayMoveTime = START_MOVING_DELAY_TIME;
  }
  if (!_needMove) return;

  _delayMoveTime -= delta;
  if (_delayMoveTime > 0) return;

  _needMove = false;
  const auto walk = AI().CurMission().As<AIMovingMission>();
  // A companion already walking is judged by where its walk ends, and a new path starts there, so
  // that it can join the running one.
  const GridIndex start = walk ? GridIndex{walk->TargetPos().y, walk->TargetPos().x} : Cell();
  // Rows and columns are added: 5 and 3 make 8 and start a trip, while 5 and 2 leave the companion
  // to patrol where it is.
  _isMoving = std::abs(start.Row - player.Row) + std::abs(start.Col - player.Col) >= MAX_AROUND_DISTANCE;
  if (_isMoving) return GoToPlayer(start);

  _partrolActive = true;
  _movingDelayStamp = time + kShortPause;
  _nextPatrolStamp = time + PauseWhileFollowing();
}

void PartnerDecision::GoToPlayer(GridIndex start) {
  GridIndex target;
  Env().FindNearbyCell(_keptPoint.Row, _keptPoint.Col, _keptTerrain, /*mindist=*/1, /*maxdist=*/2, target.Row,
                       target.Col);

  GridPath path = FindPath(start, target, _pathLimit);
  if (path.empty()) return TeleportNear(start, target);
  WalkBehind(std::move(path));
}

// Stops a few cells short of the player.
void PartnerDecision::WalkBehind(GridPath path) {
  const size_t gap = MathUtils::RandomInt(NEARBY_RANDOM) + MIN_AROUND_DISTANCE;
  // A path of 10 cells with a gap of 4 keeps its first 6. A path shorter than the gap is not cut.
  if (path.size() >= gap) path.resize(path.size() - gap);
  // Fewer than two cells make no walk. _isMoving is still set, so an otherwise idle companion is
  // treated as arrived in this same frame.
  if (path.size() < 2) return;

  const auto walk = AI().CurMission().As<AIMovingMission>();
  if (!walk && AI().CurMission()) AI().forceStopMission();
  // A running walk is extended if it accepts the path; if not, a new walk is queued. Any other
  // mission has been stopped above.
  if (!walk || !walk->fusionPath(path)) AI().appendMission(AIMissions::Walk(path));
}

void PartnerDecision::TeleportNear(GridIndex start, GridIndex target) {
  GridIndex end;
  Env().FindNearbyCell(target.Row, target.Col, Env().getTerrainTag(target.Row, target.Col), MIN_AROUND_DISTANCE,
                       MAX_AROUND_DISTANCE, end.Row, end.Col);

  const auto teleport = AI().CurMission().As<AITeleportMission>();
  // A teleport already running is given the new end when it accepts one, instead of being stopped
  // and begun again.
  if (teleport && teleport->changeTarget(end.Row, end.Col)) return;

  if (!teleport && AI().CurMission()) AI().forceStopMission();
  AI().appendMission(AIMissions::Teleport(start, end));
}

void PartnerDecision::Arrive(int64_t time) {
  if (_followActive) _ai.As<PartnerAI>()->checkVisible();
  AI().Actions()->Show(MapAIState::Idle);
  _partrolActive = true;
  _isMoving = false;
  // For the next 600 ms a move by the player is answered without the starting delay.
  _movingDelayStamp = time + ENTER_IDLE_DELAY_TIME;

  if (_followActive) {
    _nextPatrolStamp = time + PauseWhileFollowing();
  } else if (std::exchange(_needGoHome, false)) {
    // Zero lies in the past, so onFrame starts the patrol right after this call.
    _nextPatrolStamp = 0;
  } else {
    _nextPatrolStamp = time + kHomePause + MathUtils::RandomInt(PARTROL_TIME_RANDOM2);
  }
}

void PartnerDecision::Patrol(int64_t time) {
  GridIndex goal;
  if (!Env().FindNearbyCell(_keptPoint.Row, _keptPoint.Col, _keptTerrain, MIN_AROUND_DISTANCE, MAX_AROUND_DISTANCE,
                            goal.Row, goal.Col)) {
    // Without a goal the search is put off for a second rather than repeated every frame.
    _nextPatrolStamp = time + kShortPause;
    return;
  }

  const GridPath path = FindPath(Cell(), goal, _pathLimit);
  if (path.empty()) return AI().appendMission(AIMissions::Teleport(Cell(), goal));

  // Patrols are off during the walk, and Arrive allows them again with a new pause.
  _partrolActive = false;
  _isMoving = true;
  AI().appendMission(AIMissions::Walk(path));
}

}  // namespace Tessel
