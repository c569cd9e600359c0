/*
 * Gives abilities and decisions their shared access to the AI they belong to. Everything goes
 * through _ai, so refreshOption or bindAI must have set it before any other helper is used.
 */
#include "game/behaviour/core/AIParts.h"

#include "engine/base/Random.h"
#include "game/behaviour/abilities/ActionAbility.h"
#include "game/behaviour/core/AbstractAI.h"
#include "game/behaviour/missions/AIMissions.h"
#include "game/map/model/MapCommon.h"

namespace Tessel {

AbstractAI& AIPart::AI() const {
  return *_ai;
}

IAIEntity& AIPart::Entity() const {
  return _ai->Entity();
}

IAIEnvironment& AIPart::Env() const {
  return _ai->Env();
}

const MAIOption& AIPart::Option() const {
  return _ai->Option();
}

void AbstractAbility::refreshOption(AbstractAI& ai) {
  _ai = &ai;
}

void AbstractAbility::ShowState(MapAIState state) const {
  AI().Actions()->Show(state);
}

void AbstractAbility::ShowOffset(Vec2 offset) const {
  // The offset has to be set before updatePos, which then works with the new value.
  Entity().setOffset(offset.x, offset.y);
  Entity().updatePos();
}

void AbstractDecision::bindAI(AbstractAI& ai) {
  _ai = &ai;
  // onInit comes after the handle is set, so that an override can already reach the AI, the map
  // and the options.
  onInit();
}

GridPath AbstractDecision::FindPath(GridIndex from, GridIndex to, int limit) const {
  const auto posOf = [this](GridIndex cell) {
    PathPos pos;
    // PathPos takes the column first, the reverse of GridIndex.
    pos.initPos(cell.Col, cell.Row);
    pos.TerrainType = Env().getTerrainTag(cell.Row, cell.Col);
    return pos;
  };
  // A failed search becomes an empty path, so callers only need to test empty().
  return MapCommon::PathFinding(posOf(from), posOf(to), limit).value_or(GridPath());
}

Ref<AIBaseMission> AbstractDecision::IdleForAWhile(Random& random) const {
  // The duration is drawn anew for each idle, between the option's two limits.
  return AIMissions::Timed(AIMissionType::Idle, random.Range(Option().IdleMinDuration, Option().IdleMaxDuration));
}

}  // namespace Tessel
