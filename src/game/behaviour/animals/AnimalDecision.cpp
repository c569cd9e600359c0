/*
 * Chooses between strolling, eating and idling, and brings the animal back when its home is too
 * far off. Commands mostly set flags, which nextMission reads when it is asked for a mission.
 * During a return nextMission gives nothing, and onFrame appends one walk after another until the
 * animal is within kHomeScope or every bend of the aim has failed. Then the random choice takes
 * over again.
 */
#include "game/behaviour/animals/AnimalDecision.h"

#include "game/behaviour/MapGridUtils.h"
#include "game/behaviour/animals/AnimalAI.h"
#include "game/behaviour/missions/AIMissions.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/grid/MGridInfo.h"

namespace Tessel {

namespace {

// Cells.
constexpr float STEP_DISTANCE = 50;
constexpr int STEP_PATH_LIMIT = 120;
constexpr int HOMEPOS_OFFSET_ROW = -3;
constexpr int HOMEPOS_OFFSET_COL = -3;
constexpr int kHomeScope = 16;
constexpr int kStepSearchRadius = 15;

// Of 100: rolls below the first walk, those below the second eat.
constexpr int ACTION_MOVING_RAND = 40;
constexpr int ACTION_EATING_RAND = 70;

// How each attempt at a step bends its aim: the share of the columns added to the rows, and the other way round.
constexpr std::pair<float, float> kAimBends[] = {{0, 0}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};

}  // namespace

void AnimalDecision::PostCommand(std::string_view cmd, int p1, int p2) {
  if (cmd == "home") _activeHome(p1, p2);
  if (cmd == "homeless") _homeActive = false;
  if (cmd == "forcemoving") _forceMoving = true;
  if (cmd == "forceidle") _forceIdle = true;
}

void AnimalDecision::_activeHome(int row, int col) {
  _homeActive = true;
  // The point kept to is three rows and three columns below the given cell: home at (20, 30) makes
  // it (17, 27).
  _home = {row + HOMEPOS_OFFSET_ROW, col + HOMEPOS_OFFSET_COL};
  // A return under way needs no restart, because onFrame measures the way to _home afresh for each
  // step.
  if (_returnHome) return;

  if (std::abs(Cell().Row - _home.Row) + std::abs(Cell().Col - _home.Col) > kHomeScope) _tryReturnHome = true;
  // An animal with nothing to do starts at once, whatever the distance; if it is near enough,
  // onFrame ends the return again. A busy one waits for nextMission to see _tryReturnHome.
  if (AI().IsNothingCanDo()) BeginReturn();
}

void AnimalDecision::BeginReturn() {
  _returnHome = true;
  _tryReturnHome = false;
  _tryTimes = 0;
}

Ref<AIBaseMission> AnimalDecision::nextMission() {
  if (_tryReturnHome && AI().IsNothingCanDo()) BeginReturn();
  if (_returnHome) return nullptr;

  // An animal standing on a blocked cell must get off it, so this overrides a forced idle.
  if (!StandsFree()) _forceMoving = true;
  // Of 100 rolls, 0 to 39 walk, 40 to 69 eat and 70 to 99 idle. A forced move counts as 0. A walk
  // without a path, or a meal the animal may not have, ends in idling too.
  const int roll = _forceMoving ? 0 : _rand.Next(100);
  // The order matters: while a move is forced, the exchange is not reached and _forceIdle stays
  // set.
  if (!_forceMoving && std::exchange(_forceIdle, false)) return IdleForAWhile(_rand);

  if (roll < ACTION_MOVING_RAND) {
    if (Ref<AIBaseMission> stroll = Stroll()) return stroll;
  } else if (roll < ACTION_EATING_RAND && Entity().getAttribute("CanEat") == 1) {
    return AIMissions::Timed(AIMissionType::Eating, Option().EatingDuration);
  }
  return IdleForAWhile(_rand);
}

Ref<AIBaseMission> AnimalDecision::Stroll() {
  const Ref<AnimalAI> animal = _ai.As<AnimalAI>();
  GridIndex target = _homeActive ? _home : GridIndex{animal->OriginRowIndex(), animal->OriginColIndex()};
  // When the home or origin cell is blocked, the stroll is aimed at the player's cell instead, if
  // there is an active player.
  if (!Env().isAccessible(target.Row, target.Col, /*ignoreTerrain=*/false)) {
    if (!MapCommon::PlayerActive) return nullptr;
    target = {MapCommon::PlayerPosGridRow, MapCommon::PlayerPosGridCol};
  }

  GridPath path;
  const MAIOption& option = Option();
  if (MapGridUtils::detectSimplePath(*animal->getLogicGrid(), Cell().Row, Cell().Col, target.Row, target.Col,
                                     option.MoveMinDistance, option.MoveMaxDistance, option.MovingScope,
                                     MapGridUtils::kAvoidAllObjects, path)) {
    return AIMissions::Walk(path);
  }
  // A forced animal with no path is put on the target cell directly. The null result then makes
  // nextMission idle.
  if (_forceMoving) animal->fixPosition(target.Row, target.Col);
  return nullptr;
}

void AnimalDecision::onMissionComplete(AIBaseMission& /*mission*/) {
  // Forced flags last until a mission ends on a free cell, so an animal that is still stuck is
  // forced to move again.
  if (!_returnHome && StandsFree()) _forceMoving = _forceIdle = false;
}

void AnimalDecision::onFrame(int64_t /*time*/, int /*delta*/, AIBaseMission* /*mission*/) {
  if (!_returnHome) return;

  // The frame that finds the walk finished only clears the flag; the next step is planned in the
  // frame after.
  if (_stepToHome) {
    _stepToHome = !AI().IsNothingCanDo();
    return;
  }
  // Columns go in x and rows in y.
  const Vec2 way(_home.Col - Cell().Col, _home.Row - Cell().Row);
  const float distance = glm::length(way);
  _returnHome = distance > kHomeScope;
  // A long way is cut to 50 cells: 60 columns and 80 rows make a distance of 100, so the step is
  // 30 columns and 40 rows. A shorter way is taken whole.
  if (_returnHome) TryStepHome(distance >= STEP_DISTANCE ? way * STEP_DISTANCE / distance : way);
}

void AnimalDecision::TryStepHome(Vec2 way) {
  // Each failure moves on to the next bend. For 30 columns and 40 rows the first aim is straight,
  // and the second is 50 columns and 55 rows. The index stays in range because BeginReturn and
  // each success reset it, and the fifth failure ends the return.
  const auto [rowBend, colBend] = kAimBends[_tryTimes++];
  const GridIndex here = Cell();
  const GridIndex aim{here.Row + ToInt(way.y + way.x * rowBend), here.Col + ToInt(way.x + way.y * colBend)};

  GridIndex goal;
  // The goal is sought on the terrain the animal stands on now, within 15 cells of the aim.
  const bool hasGoal = Env().FindNearbyCell(aim.Row, aim.Col, Env().getTerrainTag(here.Row, here.Col), 0,
                                            kStepSearchRadius, goal.Row, goal.Col);
  const GridPath path = hasGoal ? FindPath(here, goal, STEP_PATH_LIMIT) : GridPath();
  if (path.empty()) {
    _returnHome = _tryTimes < std::ssize(kAimBends);
    return;
  }
  _tryTimes = 0;
  _stepToHome = true;
  AI().appendMission(AIMissions::Walk(path));
}

bool AnimalDecision::StandsFree() const {
  return Env().isAccessible(Cell().Row, Cell().Col, /*ignoreTerrain=*/true);
}

}  // namespace Tessel
