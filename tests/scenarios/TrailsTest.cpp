#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/Player.h"

namespace Tessel {
namespace {

constexpr int kPinewood = 2;
constexpr int kCove = 3;
constexpr int kGrotto = 4;
constexpr int kFrostIsle = 6;
constexpr int kPineWood = 201005;
constexpr int kMushroom = 201013;
constexpr int kCrystal = 201007;
constexpr int kShell = 201008;
constexpr int kCoconut = 201014;
// Resource sub types.
constexpr int kRocks = 3;
constexpr int kWoodenChests = 4;
// A person's road may be this much longer than the cheapest.
constexpr float kMostDetour = 1.5f;

// What a mission's hint looks for, as its condition asks.
struct Target {
  std::string_view name;
  WayType way;
  int dataId;
};

struct Island {
  std::string_view name;
  int sceneId;
  // In the order in which the missions ask for them.
  std::vector<Target> targets;
  // Whether a thing that the arrow shows must be in sight and in reach once the road to it is walked.
  bool inSight = false;
};

const Island kIslands[] = {
    {"pinewood",
     kPinewood,
     {{"a pine", WayType::Item, kPineWood},
      {"the camp", WayType::Tag, 290171},
      {"a wooden chest", WayType::SubType, kWoodenChests},
      {"the keeper's hut", WayType::Tag, 290181},
      {"mushrooms", WayType::Item, kMushroom},
      {"the gate", WayType::Building, 230011}},
     /*inSight=*/true},
    {"grotto",
     kGrotto,
     {{"a crystal", WayType::Item, kCrystal}, {"the heart of the hollow", WayType::Tag, 290212}},
     /*inSight=*/true},
    {"cove",
     kCove,
     {{"shells", WayType::Item, kShell},
      {"a coconut", WayType::Item, kCoconut},
      {"the luggage", WayType::Tag, 290261},
      {"rocks", WayType::SubType, kRocks},
      {"the lampwrights' hall", WayType::Tag, 290271}},
     /*inSight=*/true},
    // Its missions ask for trees and rocks by the landing; what lies under its fog is its chests.
    {"frost isle",
     kFrostIsle,
     {{"a wooden chest", WayType::SubType, kWoodenChests},
      {"a silver chest", WayType::SubType, kWoodenChests + 1},
      {"a golden chest", WayType::SubType, kWoodenChests + 2}},
     /*inSight=*/true},
};

// Where the hint's arrow shows: the thing it found, which is kept in `pointedAt`, or the place it marked.
std::optional<GridIndex> ArrowOf(const Target& target, int& pointedAt) {
  GetWayMoudule::Get().FindWays(target.way, /*sceneId=*/0, target.dataId);
  const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(GetWayMoudule::Get().CurFindSpriteSpriteID());
  pointedAt = sprite ? sprite->SpriteId() : 0;
  if (sprite) return GridIndex{sprite->RowIndex(), sprite->ColIndex()};
  if (target.way != WayType::Tag) return std::nullopt;

  const auto points = MapHelper::CurMapData()->FindFuncPointListByConfigId(target.dataId);
  if (points.empty()) return std::nullopt;
  return GridIndex{points.front()->RowIndex(), points.front()->ColIndex()};
}

class Trails : public support::Scenario {
 protected:
  support::Player player{game};

  // She is drawn in front of what stands behind her, though a tap passes through her: where she stopped after the
  // road must leave the middle of what the arrow shows in sight, and a tap there must reach it.
  bool APersonSeesAndTaps(int spriteId) {
    const Ref<MapItemBase> item = game.CurrentScene().FindItemByUniqueID(spriteId);
    if (!item) return true;

    game.LookAt(item->MidPos());
    const Vec3 middle = item->NiceMidPos();
    return !SheHides(*item, middle) && support::GameDriver::Reaches(game.OnScreen(middle), *item);
  }

  bool SheHides(const MapItemBase& item, Vec3 point) {
    const Ref<MapItemMainPlayer> she = game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false);
    const Handle<Node> her = she && she->MsInfo() ? she->MsInfo()->Display().GetNode() : nullptr;
    const Handle<Node> its = item.MsInfo() ? item.MsInfo()->Display().GetNode() : nullptr;
    if (!her || !its) return false;

    int itsFront = std::numeric_limits<int>::min();
    for (const Handle<Renderer>& renderer : its->GetComponentsInChildren<Renderer>()) {
      itsFront = std::max(itsFront, renderer->SortingOrder());
    }
    return std::ranges::any_of(her->GetComponentsInChildren<Renderer>(), [&](const Handle<Renderer>& renderer) {
      const Bounds& box = renderer->WorldBounds();
      return renderer->SortingOrder() > itsFront &&
             Rect::FromCorners(Vec2(box.min), Vec2(box.max)).Contains(Vec2(point));
    });
  }
};

// A person who follows the arrows clears what borders the fog nearest each, and every such clearing lifts some fog:
// a trail of glades, never a wall of trees that opens only when its last tree falls.
TEST_F(Trails, APersonWhoFollowsTheArrowsReachesEveryTargetUnderFogOnANearlyShortestRoad) {
  player.PlayAsAPerson();
  game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"phy": 999, "level": 8}}})");

  for (const Island& island : kIslands) {
    SCOPED_TRACE(island.name);
    game.TravelTo(island.sceneId);
    int spent = 0;
    int cheapest = 0;
    for (const Target& target : island.targets) {
      SCOPED_TRACE(target.name);
      player.Settle();
      int pointedAt = 0;
      const std::optional<GridIndex> arrow = ArrowOf(target, pointedAt);
      ASSERT_TRUE(arrow) << "the hint shows nothing";
      game.RunFor(1);
      const std::optional<int> energy = player.EnergyOfCheapestWayTo(*arrow);
      ASSERT_TRUE(energy) << "no way leads there";

      const support::Player::Road road = player.FollowTheArrowTo(*arrow);
      spent += road.energy;
      cheapest += *energy;
      fmt::print("{:10}  {:23} at {:2} {:2}  person {:3} energy in {:2} clearings ({} opened nothing)  cheapest {:3}\n",
                 island.name, target.name, arrow->Row, arrow->Col, road.energy, road.cleared, road.openedNothing,
                 *energy);
      std::fflush(stdout);
      EXPECT_EQ(road.openedNothing, 0);
      EXPECT_LE(static_cast<float>(road.energy), kMostDetour * static_cast<float>(*energy));
      if (island.inSight) EXPECT_TRUE(APersonSeesAndTaps(pointedAt)) << "she or something else stands in front of it";
    }
    fmt::print("{:10}  {:29}  person {:3}  cheapest {:3}\n", island.name, "from the arrival", spent, cheapest);
  }
}

}  // namespace
}  // namespace Tessel
