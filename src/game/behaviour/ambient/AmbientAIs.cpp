/*
 * Sets up four kinds of ambient creature, each from movement options, a way of moving and a
 * decision that supplies its missions. Gull and butterfly get one cruise after another. Crab and
 * cock share a decision that stores a path, walks it out, and walks the same path reversed the
 * next time, with idling between the walks; they differ in the kind of point and in how a way is
 * chosen.
 */
#include "game/behaviour/ambient/AmbientAIs.h"

#include "game/behaviour/abilities/CruiseAbility.h"
#include "game/behaviour/abilities/FreeMovingAbility.h"
#include "game/behaviour/missions/AIMissions.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"

namespace Tessel {

namespace {

constexpr MAIOption AmbientOption(float speed, float rotateSpeed, int minDistance, int maxDistance) {
  return {.Speed = speed,
          .RotateSpeed = rotateSpeed,
          .MoveMinDistance = minDistance,
          .MoveMaxDistance = maxDistance,
          .IdleMinDuration = 10000,
          .IdleMaxDuration = 20000,
          .SimplifyAni = true};
}

// Speeds are per millisecond. With factors of 1 the gull's turning radius is 0.3 / (0.025 * pi /
// 180), about 688 units, and the butterfly's about 86. For crab and cock the distances count path
// points, start included.
constexpr MAIOption kGullOption = AmbientOption(0.3f, 0.025f, 2, 10);
constexpr MAIOption kButterflyOption = AmbientOption(0.15f, 0.1f, 2, 10);
constexpr MAIOption kCrabOption = AmbientOption(0.1f, 0.04f, 4, 16);
constexpr MAIOption kCockOption = AmbientOption(0.2f, 0.04f, 3, 10);

class CruiseDecision : public AbstractDecision {
  Ref<AIBaseMission> nextMission() override { return AIMissions::applyMission(AIMissionType::Cruise); }
};

// Walks out, idles, walks the same way back, idles.
template <class Point, AIMissionType kWalkType, int kWalkPercent>
class OutAndBackDecision : public AbstractDecision {
 protected:
  // Where the walk out starts, and its step.
  virtual std::pair<Point, Point> ChooseWay() = 0;

  Random _rand;

 private:
  Ref<AIBaseMission> nextMission() override {
    // No draw follows a walk, so two walks never come in a row. After an idle, a crab walks in 90
    // of 100 draws and otherwise idles again.
    _lastMovingAction = !_lastMovingAction && _rand.Next(100) < kWalkPercent;
    if (!_lastMovingAction) return IdleForAWhile(_rand);

    // The flag starts false, so the first walk goes out. It changes only when a walk is really
    // made, which keeps out and back in turn however many idles lie between.
    _moveOut = !_moveOut;
    if (_moveOut) {
      const auto [start, step] = ChooseWay();
      _path.assign(_rand.Range(Option().MoveMinDistance, Option().MoveMaxDistance), start);
      // A cock at (5, 5) with step (0, 1) and a length of 3 gets (5, 5), (5, 6), (5, 7).
      for (size_t i = 1; i < _path.size(); ++i) _path[i] = _path[i - 1] + step;
    } else {
      std::ranges::reverse(_path);
    }
    // kWalkType must name a mission whose path holds the same Point type as this template.
    const auto walk = AIMissions::applyMission(kWalkType).As<AIPathMission<Point>>();
    walk->setPath(_path);
    return walk;
  }

  std::vector<Point> _path;
  bool _moveOut = false;
  bool _lastMovingAction = false;
};

class CrabDecision : public OutAndBackDecision<Vec2, AIMissionType::FreeMoving, 90> {
  static constexpr int kFirstRowFacingRight = 21;

  // The four directions name the grid's axes here, so each is a diagonal on screen.
  std::pair<Vec2, Vec2> ChooseWay() override {
    auto direction = static_cast<MapAIDirection>(Entity().getAttribute("direction"));
    // An unknown tag comes back from getAttribute as 0, which is taken here as None. The row then
    // decides: 20 gives Up, 21 gives Right.
    if (direction == MapAIDirection::None) {
      direction = Cell().Row < kFirstRowFacingRight ? MapAIDirection::Up : MapAIDirection::Right;
    }
    const Vec2 halfCell = Vec2(Env().LogicCellWidth(), Env().LogicCellHeight()) * 0.5f;
    return {Vec2(), Vec2(MapAIUtils::StepOf(direction)) * halfCell};
  }
};

class CockDecision : public OutAndBackDecision<Vec2Int, AIMissionType::Moving, 80> {
  // The home cell is noted once, so each walk out starts from the same place and the cock does not
  // wander off over time.
  void onInit() override { _srcPos = {Cell().Col, Cell().Row}; }

  std::pair<Vec2Int, Vec2Int> ChooseWay() override {
    // The first draw picks row or column and the second the sign, so the four ways are equally
    // likely.
    const Vec2Int axis = _rand.Next(2) == 0 ? Vec2Int(0, 1) : Vec2Int(1, 0);
    return {_srcPos, _rand.Next(2) == 0 ? axis : -axis};
  }

  Vec2Int _srcPos{};
};

}  // namespace

BirdAI::BirdAI(MBaseSpriteInfo& sprite, MMapInfo& map) : SpriteAI(sprite, map, kGullOption, MakeRef<CruiseAbility>()) {
  bindDecision(MakeRef<CruiseDecision>());
}

ButterflyAI::ButterflyAI(MBaseSpriteInfo& sprite, MMapInfo& map)
    : SpriteAI(sprite, map, kButterflyOption, MakeRef<CruiseAbility>()) {
  bindDecision(MakeRef<CruiseDecision>());
}

// Ability and decision belong together: FreeMovingAbility ignores missions other than
// AIFreeMovingMission.
CrabAI::CrabAI(MBaseSpriteInfo& sprite, MMapInfo& map)
    : SpriteAI(sprite, map, kCrabOption, MakeRef<FreeMovingAbility>()) {
  bindDecision(MakeRef<CrabDecision>());
}

int CrabAI::getAttribute(std::string_view name) const {
  using enum MapAIDirection;
  if (name != "direction") return 0;

  for (const auto& [tag, direction] : {std::pair{"#left", Left}, {"#right", Right}, {"#up", Up}, {"#down", Down}}) {
    if (_sprite->Tag() == tag) return static_cast<int>(direction);
  }
  return 0;
}

CockAI::CockAI(MBaseSpriteInfo& sprite, MMapInfo& map) : SpriteAI(sprite, map, kCockOption) {
  bindDecision(MakeRef<CockDecision>());
}

}  // namespace Tessel
