#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/markers/MMapPoints.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/actions/MissionActionFactory.h"
#include "game/staticdata/MapResourceType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/Mission.h"
#include "game/world/GameWorld.h"
#include "game/world/input/MapPicking.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/Player.h"

namespace Tessel {
namespace {

constexpr int kPinewood = 2;
constexpr int kCove = 3;
constexpr int kGrotto = 4;
constexpr int kFrostIsle = 6;
// Resource sub types.
constexpr int kWoodenChests = 4;
// Map objects, by the rows that put them on a map.
constexpr int kPine = 200108;
constexpr int kFrostPine = 200109;
constexpr int kPalm = 200110;
constexpr int kGlowcap = 200111;
constexpr int kMushrooms = 200117;
constexpr int kStones = 200120;
constexpr int kRock = 200121;
constexpr int kBigRock = 200122;
constexpr int kCrystal = 200125;
constexpr int kShells = 200126;
constexpr int kWoodenChest = 202031;
constexpr int kSilverChest = 202032;
constexpr int kGoldenChest = 202033;
constexpr int kRuinedGate = 202111;
constexpr int kGateToTheGrotto = 230011;
const std::vector<int> kTrees = {200101, 200102, 200103, 200104, 200105, 200106, 200107, kPine};
const std::vector<int> kUndergrowth = {200112, 200113, 200114, 200115, 200116, 200117, 200118, 200119, 200126, 200127};
const std::vector<int> kRocks = {kStones, kRock, kBigRock};
// A person's road may be this much longer than the cheapest.
constexpr float kMostDetour = 1.5f;
// Seconds after a hint within which the camera has shown where it leads and come to rest.
constexpr double kCameraComesToRest = 3;
// The share of the screen's width and height along each side where an arrow is cut off, or taken for part of the
// interface.
constexpr float kScreenMargin = 0.1f;
// More asks than any count takes: the hint keeps pointing at something that the work does not count.
constexpr int kMostAsks = 30;

// What the player is sent for: a mission's condition, played through its whole count, or else a thing under the fog
// that no mission names, found by its kind and opened once.
struct Target {
  std::string_view name;
  int condition;
  // What its words name, by the map objects that may be shown for it and counted: none for a place.
  std::vector<int> looks;
  WayType way = WayType::None;
  int dataId = 0;
};

struct Island {
  std::string_view name;
  int sceneId;
  // In the order in which the missions ask for them, and every condition of the island's missions among them.
  std::vector<Target> targets;
};

const Island kIslands[] = {
    {"pinewood",
     kPinewood,
     {{"pines", 290161, {kPine, kFrostPine}},
      {"undergrowth", 290162, kUndergrowth},
      {"the camp", 290171, {}},
      {"a wooden chest", 290172, {kWoodenChest}},
      {"the keeper's hut", 290181, {}},
      {"mushrooms", 290182, {kMushrooms, kGlowcap}},
      {"the gate", 290191, {kRuinedGate}},
      {"stone for the gate", 230041, {kStones, kRock, kBigRock}},
      {"pine wood for the gate", 230042, {kPine, kFrostPine}},
      // Reached, not repaired, here.
      {"the way to the grotto", 290201, {kRuinedGate, kGateToTheGrotto}}}},
    {"grotto",
     kGrotto,
     {{"crystals", 290211, {kCrystal}}, {"the heart of the hollow", 290212, {}}, {"glowcaps", 290213, {kGlowcap}}}},
    {"cove",
     kCove,
     {{"shells", 290251, {kShells}},
      {"coconuts", 290252, {kPalm}},
      {"the luggage", 290261, {}},
      {"rocks", 290262, kRocks},
      {"the lampwrights' hall", 290271, {}},
      {"palms", 290272, {kPalm}}}},
    // Its missions ask for trees and rocks; what lies furthest under its fog is its chests.
    {"frost isle",
     kFrostIsle,
     {{"frost pines", 350201, {kFrostPine}},
      {"rocks", 350202, kRocks},
      {"a wooden chest", 0, {kWoodenChest}, WayType::SubType, kWoodenChests},
      {"a silver chest", 0, {kSilverChest}, WayType::SubType, kWoodenChests + 1},
      {"a golden chest", 0, {kGoldenChest}, WayType::SubType, kWoodenChests + 2}}},
};

// The cove, with the last mission's two conditions taken the other way round.
const Island kCoveWithItsPalmsFirst = {"cove",
                                       kCove,
                                       {{"shells", 290251, {kShells}},
                                        {"coconuts", 290252, {kPalm}},
                                        {"the luggage", 290261, {}},
                                        {"rocks", 290262, kRocks},
                                        {"palms", 290272, {kPalm}},
                                        {"the lampwrights' hall", 290271, {}}}};

// The cove's palms, asked for on arrival, as when the developer's tools skip the missions before them.
const Island kCovesPalmsOnArrival = {"cove", kCove, {{"palms", 290272, {kPalm}}}};
// The cove's luggage, asked for on arrival, whose way runs far under the fog from where she lands.
const Island kCovesLuggageOnArrival = {"cove", kCove, {{"the luggage", 290261, {}}}};

// The cove's palms, asked for once the beach is combed, with the captain's luggage and its rocks left: the palms that
// gave the coconuts are gone, and the grove lies under the fog from the landing.
const Island kCovesPalmsAfterTheBeach = {
    "cove", kCove, {{"shells", 290251, {kShells}}, {"coconuts", 290252, {kPalm}}, {"palms", 290272, {kPalm}}}};

// What the conditions that count clearings on the islands that no trail is walked on say, and the map objects that
// their words name.
struct NamedOffTheTrails {
  int condition;
  std::string_view words;
  std::vector<int> looks;
};

const NamedOffTheTrails kNamedOffTheTrails[] = {
    // The home island's.
    {290011, "Clear away the undergrowth", kUndergrowth},
    {290021, "Fell trees", kTrees},
    {290041, "Break rocks", kRocks},
    // The fairground's.
    {350101, "Tidy away the undergrowth", kUndergrowth},
    {350103, "Clear rocks from the paths", kRocks},
    {350104, "Fell trees to make room", kTrees},
};

bool IsInFog(GridIndex cell) {
  return MapCommon::IsFogAtPoint(cell.Row, cell.Col);
}

// The conditions of the missions that the game's tables set on the island, in any file of the sheet, that its
// targets leave out, each as "condition C of mission M", and the targets' conditions that no such mission sets, each
// as "target T": an island whose missions are not read at all leaves out every one of its targets.
std::vector<std::string> ConditionsLeftOut(const Island& island) {
  std::vector<std::string> leftOut;
  std::vector<int> set;
  for (const Ref<Mission>& mission : StaticDataManager::getSheetDatas<Mission>()) {
    if (mission->getScene() != island.sceneId) continue;
    for (const int condition : mission->getMissionCondation()) {
      set.push_back(condition);
      if (std::ranges::none_of(island.targets, [&](const Target& target) { return target.condition == condition; }))
        leftOut.push_back(fmt::format("condition {} of mission {}", condition, mission->getId()));
    }
  }
  for (const Target& target : island.targets) {
    if (target.condition != 0 && std::ranges::find(set, target.condition) == set.end())
      leftOut.push_back(fmt::format("target {}", target.condition));
  }
  return leftOut;
}

// What the condition counts and that looks like none of what it names, each as "resource R (N of them here)". A
// clearing or a chest counts by its sub type alone, on whatever island it stands, so every row of the tables that
// bears the sub type is weighed, not only those on this island's map: the grotto's giants counted any tree felled at
// home.
std::vector<std::string> CountedButNotNamed(const std::vector<int>& looks, const MissionActionBase& condition,
                                            const SceneInfo& scene) {
  const bool chests = condition.ActionType() == MissionActionType::OpenChest;
  if (!chests && condition.ActionType() != MissionActionType::Clear) return {};

  const auto isCounted = [&](const MapResource& row) {
    return (row.getType() == static_cast<int>(MapResourceType::Normal)) != chests &&
           row.getSubType() == condition.DataID();
  };
  std::vector<std::string> found;
  for (const Ref<MapResource>& row : StaticDataManager::getSheetDatas<MapResource>()) {
    if (!isCounted(*row) || std::ranges::find(looks, row->getId()) != looks.end()) continue;

    const auto here =
        std::ranges::count_if(scene.FindResourceByTypeAndSubType(row->getType(), row->getSubType()),
                              [&](const Ref<MapItemResource>& item) { return item->ID() == row->getId(); });
    found.push_back(fmt::format("resource {} ({} of them here)", row->getId(), here));
  }
  return found;
}

class Trails : public support::Scenario {
 protected:
  // Taps as a person does, at a level that opens every island, with energy enough to clear whatever stands in the way.
  void StartAsAPersonWithEnergyForEveryIsland() {
    player.PlayAsAPerson();
    game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"phy": 999, "level": 8}}})");
  }

  // What the hint shows: the cell of its arrow, and the thing there when it lit one.
  struct Pointed {
    GridIndex arrow;
    support::GameDriver::MapItem item;
  };

  std::optional<Pointed> AskTheHint(const Target& target, const Ref<MissionActionBase>& condition) {
    if (condition) {
      condition->Hint(/*position=*/{}, /*tipsShow=*/false);
    } else {
      GetWayMoudule::Get().FindWays(target.way, /*sceneId=*/0, target.dataId);
    }
    if (const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(GetWayMoudule::Get().CurFindSpriteSpriteID())) {
      return Pointed{{sprite->RowIndex(), sprite->ColIndex()},
                     game.CurrentScene().FindItemByUniqueID(sprite->SpriteId())};
    }
    if (const std::optional<GridIndex> place = PlaceToFind(condition)) return Pointed{*place, nullptr};
    if (const std::optional<GridIndex> end = EndOfTheWay(condition)) return Pointed{*end, nullptr};
    return std::nullopt;
  }

  // Where the way that a condition shows through the fog ends.
  static std::optional<GridIndex> EndOfTheWay(const Ref<MissionActionBase>& condition) {
    if (!condition || condition->WayInFog() == -1) return std::nullopt;
    const auto points =
        MapHelper::CurMapData()->FindFuncPointByTypeAndPathId(MFuncType::FindPath, condition->WayInFog());
    const auto last =
        std::ranges::max_element(points, {}, [](const Ref<MFuncPoint>& point) { return point->PathIndex; });
    if (last == points.end()) return std::nullopt;
    return GridIndex{(*last)->RowIndex(), (*last)->ColIndex()};
  }

  // The place that a condition asks to be found, which the hint marks when nothing there can be lit.
  static std::optional<GridIndex> PlaceToFind(const Ref<MissionActionBase>& condition) {
    if (!condition || condition->ActionType() != MissionActionType::Find) return std::nullopt;
    const auto points = MapHelper::CurMapData()->FindFuncPointListByConfigId(condition->DataID());
    if (points.empty()) return std::nullopt;
    return GridIndex{points.front()->RowIndex(), points.front()->ColIndex()};
  }

  // She is drawn in front of what stands behind her, though a tap passes through her: where she stopped after the
  // road must leave the middle of what the arrow shows in sight, and a tap there must reach it. Empty when both hold.
  std::string WhatKeepsItFromAPerson(const support::GameDriver::MapItem& item) {
    if (!item) return {};

    game.LookAt(item->MidPos());
    const Vec3 middle = item->NiceMidPos();
    if (SheHides(*item, middle)) return "she stands in front of it";
    if (!support::GameDriver::Reaches(game.OnScreen(middle), *item))
      return "a tap on its middle goes to something else";
    return {};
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

  // Sends the person to each of the island's targets in turn, from where the work before left her, and holds that the
  // arrow shows what is asked for, that the road to it is nearly the shortest, and that every mark which the hint puts
  // on a thing under the fog stands on what is asked for.
  void Walk(const Island& island) {
    SCOPED_TRACE(island.name);
    game.TravelTo(island.sceneId);
    int spent = 0;
    int cheapest = 0;
    for (const Target& target : island.targets) {
      SCOPED_TRACE(target.name);
      const Ref<MissionActionBase> condition =
          target.condition != 0 ? MissionActionFactory::CreateMissionCondation(target.condition) : nullptr;
      ASSERT_TRUE(target.condition == 0 || condition) << "no such condition";
      const MissionActionType kind = condition ? condition->ActionType() : MissionActionType::OpenChest;
      const int count = condition ? condition->Cnt() : 1;
      const bool gathers = kind == MissionActionType::Collect || kind == MissionActionType::Consume;
      const int itemId = gathers ? condition->DataID() : 0;
      const int wanted = gathers ? game.Count(itemId) + count : 0;

      // The hint points at the nearest of what the condition counts, and the player believes its words.
      if (condition) {
        EXPECT_THAT(CountedButNotNamed(target.looks, *condition, game.CurrentScene()), testing::IsEmpty())
            << "counted on some island, but not what it names";
      }

      // A place is sought only once its mission asks for it: uncovered by the work before, it is found unsought, and
      // what its finding tells comes out of turn.
      if (kind == MissionActionType::Find)
        EXPECT_TRUE(IsInFog(PlaceToFind(condition).value())) << "it lies in the open before it is asked for";

      int done = 0;
      const auto isMet = [&] {
        if (gathers) return game.Count(itemId) >= wanted;
        if (kind == MissionActionType::Find) return !IsInFog(PlaceToFind(condition).value());
        return done >= count;
      };
      for (int ask = 1; !isMet(); ++ask) {
        SCOPED_TRACE(fmt::format("ask {}", ask));
        ASSERT_LE(ask, kMostAsks) << "the work does not end";
        player.Settle();
        const std::optional<Pointed> pointed = AskTheHint(target, condition);
        ASSERT_TRUE(pointed) << "the hint shows nothing";
        // Once the camera has come to rest on what the hint shows, a person under the mist follows the one arrow in
        // sight: a mark drawn as an arrow on an empty ring in the mist, or the arrow out of sight, and they tap the
        // edge of the mist at a guess.
        game.RunFor(kCameraComesToRest);
        if (IsInFog(pointed->arrow))
          EXPECT_THAT(ArrowsInSight(), testing::ElementsAre("the arrow on what to clear next"));
        EXPECT_THAT(WhatItsMarksStandOn(target.looks), testing::IsEmpty())
            << "marks that a person takes for another thing";

        const std::string row = fmt::format("{:10}  {:23} {:2} at {:2} {:2}", island.name, target.name, ask,
                                            pointed->arrow.Row, pointed->arrow.Col);
        if (!IsInFog(pointed->arrow)) {
          fmt::print("{}  in the open\n", row);
        } else {
          const std::optional<int> energy = player.EnergyOfCheapestWayTo(pointed->arrow);
          ASSERT_TRUE(energy) << "no way leads there";
          // A place under the fog, the way to it or a thing under the fog is shown with the arrow on what to clear
          // next, where a tap under it reaches that thing, and it moves on by itself as each is cleared: it stood on an
          // empty ring deep in the fog, or among the marks on things there, with the next thing to clear unmarked at
          // its edge, and then stayed where it was once that was cleared. She asks no more. Where she stands may hide
          // what to clear, which the arrow over it makes up for.
          const support::Player::Road road = player.FollowTheArrowTo(
              pointed->arrow, player.MarksOnTheMap(), [&](const support::GameDriver::MapItem& piece) {
                EXPECT_NE(WhatKeepsItFromAPerson(piece), "a tap on its middle goes to something else")
                    << "on the road, resource " << piece->ID() << " at " << piece->MsInfo()->RowIndex() << " "
                    << piece->MsInfo()->ColIndex();
              });
          if (HasFatalFailure()) return;
          spent += road.energy;
          cheapest += *energy;
          fmt::print("{}  person {:3} energy in {:2} clearings ({} opened nothing)  cheapest {:3}\n", row, road.energy,
                     road.cleared, road.openedNothing.size(), *energy);
          EXPECT_THAT(road.openedNothing, testing::IsEmpty()) << "these cleared nothing of the fog";
          EXPECT_LE(static_cast<float>(road.energy), kMostDetour * static_cast<float>(*energy));
        }
        std::fflush(stdout);
        if (pointed->item) {
          EXPECT_THAT(target.looks, testing::Contains(pointed->item->ID()))
              << "the arrow shows " << pointed->item->ID() << " at " << pointed->arrow.Row << " " << pointed->arrow.Col;
        }
        // So must what the arrow shows, once the road to it is walked.
        EXPECT_EQ(WhatKeepsItFromAPerson(pointed->item), "")
            << "at " << pointed->arrow.Row << " " << pointed->arrow.Col;

        // A building is to be reached, as is the gate that leads to another island; whatever else the hint lit is
        // cleared, and counts.
        if (kind == MissionActionType::Repair || kind == MissionActionType::UnlockMap) {
          done = count;
        } else if (pointed->item && pointed->item.As<MapItemResource>() && pointed->item->Valid()) {
          player.Clear(pointed->item);
          ++done;
        }
      }
    }
    fmt::print("{:10}  {:32}  person {:3}  cheapest {:3}\n", island.name, "from the arrival", spent, cheapest);
  }

  // The marks drawn as an arrow, wherever the camera stands: each as "the arrow on what to clear next", with ", out of
  // sight" when it lies off the screen, at its very edge or under the interface, or as "an arrow on a mark at R C" for
  // a mark that is not the arrow over a thing to tap.
  std::vector<std::string> ArrowsInSight() const {
    const Vec2 margin = Screen::Size() * kScreenMargin;
    const Rect screen = Rect::FromCorners(margin, Screen::Size() - margin);
    std::vector<std::string> seen;
    for (const support::Player::Mark& mark : player.MarksOnTheMap()) {
      if (!mark.looksLikeAnArrow) continue;
      if (!mark.isAnArrow) {
        seen.push_back(fmt::format("an arrow on a mark at {} {}", mark.cell.Row, mark.cell.Col));
        continue;
      }
      const Vec2 tip = game.OnScreen(mark.place);
      const bool isInSight = screen.Contains(tip) && !EventSystem::Raycast(tip);
      seen.push_back(isInSight ? "the arrow on what to clear next" : "the arrow on what to clear next, out of sight");
    }
    return seen;
  }

  // A hint that finds only what lies under the fog marks each thing found where its view stands, and a person takes
  // the mark for whatever is drawn there: each as "resource R at row col over the mark at row col", for a thing that
  // looks like none of these.
  std::vector<std::string> WhatItsMarksStandOn(const std::vector<int>& looks) {
    std::vector<support::Player::Mark> marks;
    for (const support::Player::Mark& mark : player.MarksOnTheMap()) {
      if (!mark.isOnAWay && !mark.isAnArrow) marks.push_back(mark);
    }
    if (marks.empty()) return {};

    std::vector<std::string> found;
    GameWorld::GetIns().HideCloud();
    for (const support::Player::Mark& mark : marks) {
      game.LookAt(mark.place);
      const Ref<MSpriteInfo> taker = TakerOfATapAt(game.OnScreen(mark.place));
      if (taker && std::ranges::find(looks, taker->ResId()) == looks.end()) {
        found.push_back(fmt::format("resource {} at {} {} over the mark at {} {}", taker->ResId(), taker->RowIndex(),
                                    taker->ColIndex(), mark.cell.Row, mark.cell.Col));
      }
    }
    GameWorld::GetIns().ShowCloud();
    return found;
  }

  // What the fog hides is drawn in the same order, so lifting it on arrival shows what stands in front of what.
  void ArriveWithTheMistLifted(const Island& island) {
    game.TravelTo(island.sceneId);
    player.Settle();
    GameWorld::GetIns().HideCloud();
    game.RunFor(1);
  }

  // The island's resources that look like any of these.
  std::vector<Ref<MapItemResource>> ResourcesOf(const std::vector<int>& looks) const {
    std::vector<Ref<MapItemResource>> found;
    for (const int look : looks) {
      const Ref<MapResource> row = StaticDataFactory::findMapResource(look);
      if (!row) continue;
      for (const Ref<MapItemResource>& item :
           game.CurrentScene().FindResourceByTypeAndSubType(row->getType(), row->getSubType())) {
        if (item->ID() == look) found.push_back(item);
      }
    }
    return found;
  }

  Ref<MSpriteInfo> TakerOfATapOnTheMiddleOf(const MapItemBase& item) {
    game.LookAt(item.MidPos());
    return TakerOfATapAt(game.OnScreen(item.NiceMidPos()));
  }

  // What a tap at this place goes to on the map; none when the interface lies over it.
  static Ref<MSpriteInfo> TakerOfATapAt(Vec2 place) {
    if (EventSystem::Raycast(place)) return nullptr;

    Input::QueueTouchMove(0, place);
    Input::Sample();
    return MapPicking::SpriteOf(MapPicking::RayCastAllObject());
  }

  support::Player player{game};
};

// A person who follows the arrows clears what borders the fog nearest each, or nearest the first mark of the way that a
// hint shows through the fog, and every such clearing lifts some fog: a trail of glades, never a wall of trees that
// opens only when its last tree falls. They ask again after each piece of work, so the trail must also lead to the
// second and the last of what a mission counts, and a mission's hint must show the next glade of it: for a place, or
// the way to it, the arrow stands on what to clear next, a tap under it clears that, and the arrow then moves on to
// the next without being asked again. A person takes a
// mark in the fog for whatever is drawn over it, so nothing else may stand in front of a mark: a chest before the
// place of the camp, pines before mushrooms, mushrooms and stones before crystals.
TEST_F(Trails, APersonWhoFollowsTheArrowsReachesEveryTargetUnderFogOnANearlyShortestRoad) {
  StartAsAPersonWithEnergyForEveryIsland();
  // A target left out is never walked to, and its arrow could lie under the fog unseen.
  for (const Island& island : kIslands) {
    EXPECT_THAT(ConditionsLeftOut(island), testing::IsEmpty())
        << "on the " << island.name << ", not among its targets or not set by its missions";
  }

  for (const Island& island : kIslands) {
    Walk(island);
    if (HasFatalFailure()) return;
  }
}

// The lampwrights' hall asks for its palms and for the hall itself, in either order: one who takes the palms first
// meets the grove with the fog still over most of it, and the arrow must show a palm that a person reaches on a nearly
// shortest road, not the apple trees in front of it, and each of the marks that the hint puts on the palms under the
// fog must stand on a palm.
TEST_F(Trails, APersonWhoCutsTheCovesPalmsBeforeFindingItsHallReachesThemOnANearlyShortestRoad) {
  StartAsAPersonWithEnergyForEveryIsland();
  Walk(kCoveWithItsPalmsFirst);
}

// Sent for the palms before the captain's luggage, as when the developer's tools skip his mission, a person meets the
// grove from the landing, or from the beach once its coconuts are in and the palms that gave them are gone: either
// way the arrow leads to a palm, and a tap on each mark in the fog goes to the palm under it, not to a mound or a bush
// behind it.
TEST_F(Trails, APersonSentForTheCovesPalmsOnArrivalReachesThemOnANearlyShortestRoad) {
  StartAsAPersonWithEnergyForEveryIsland();
  Walk(kCovesPalmsOnArrival);
}

TEST_F(Trails, APersonSentForTheCovesPalmsOnceTheBeachIsCombedReachesThemOnANearlyShortestRoad) {
  StartAsAPersonWithEnergyForEveryIsland();
  Walk(kCovesPalmsAfterTheBeach);
}

// The way to the luggage ends far under the fog from the beach where she lands: the camera shows where it ends, and
// then what to clear first, where it stayed over the fog with no mark in sight once the way's marks went out.
TEST_F(Trails, APersonSentForTheCovesLuggageOnArrivalSeesWhatToClearFirst) {
  StartAsAPersonWithEnergyForEveryIsland();
  Walk(kCovesLuggageOnArrival);
}

// One who moves the map to look around takes the hint's arrow away as the finger lifts, as a tap anywhere on the screen
// does: on a way through the fog it is lit again on what to clear next at once, where it stayed out for seconds with
// nothing on the screen to show what to clear.
TEST_F(Trails, TheArrowOnWhatToClearNextIsLitAgainOnceTheFingerThatMovedTheMapLifts) {
  constexpr int kHeartOfTheHollow = 290212;
  constexpr double kAMoment = 0.5;
  StartAsAPersonWithEnergyForEveryIsland();
  game.TravelTo(kGrotto);
  player.Settle();
  const Ref<MissionActionBase> condition = MissionActionFactory::CreateMissionCondation(kHeartOfTheHollow);
  ASSERT_TRUE(condition);
  condition->Hint(/*position=*/{}, /*tipsShow=*/false);
  game.RunFor(kCameraComesToRest);
  ASSERT_THAT(ArrowsInSight(), testing::ElementsAre("the arrow on what to clear next"));

  const Vec2 middle = Screen::Size() * 0.5f;
  const Vec2 aside = middle + Vec2(80, 40);
  for (const auto& [from, to] : {std::pair(middle, aside), std::pair(aside, middle), std::pair(middle, aside)}) {
    SCOPED_TRACE(fmt::format("moved to {} {}", to.x, to.y));
    game.Drag(from, to);
    game.RunFor(kAMoment);
    EXPECT_THAT(ArrowsInSight(), testing::Contains(testing::StartsWith("the arrow on what to clear next")));
  }
}

// A person taps just under the tip of the arrow, and what the tap meets there is what they clear: so on whatever the
// way through the fog may light the arrow, a tap under its tip must go to a thing to clear, that one or what stands in
// front of it. The arrow on a chest stood so high above it that a tap under it met the lavender behind it on the
// pinewood, or the ruined cottage on the frost isle, and two taps there did nothing; on the cove and the frost isle a
// ruin and a snowman drawn in front of a bush and a stump took the tap meant for them.
TEST_F(Trails, ATapUnderTheArrowOnAnythingToClearGoesToIt) {
  player.PlayAsAPerson();
  game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"level": 8}}})");
  for (const Island& island : kIslands) {
    SCOPED_TRACE(island.name);
    // Whatever the fog hides now may stand at its edge later.
    ArriveWithTheMistLifted(island);
    std::vector<std::string> missed;
    for (const auto& [id, sprite] : MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes)) {
      MapHelper::CurMap()->MapPoints()->HidePointByType(PointType::Arrow);
      MapHelper::CurMap()->addPointOut(PointType::Arrow, sprite.Get(), WayFindData::kUsualLightTime, /*delay=*/0,
                                       /*ignoreTime=*/false);
      std::vector<support::Player::Mark> marks;
      const auto hasArrow = [&] {
        marks = player.MarksOnTheMap();
        return std::ranges::any_of(marks, &support::Player::Mark::isAnArrow);
      };
      ASSERT_TRUE(game.TryRunUntil(hasArrow, kCameraComesToRest)) << "no arrow on resource " << sprite->ResId();
      const auto arrow = std::ranges::find_if(marks, &support::Player::Mark::isAnArrow);
      game.LookAt(arrow->place);
      const Ref<MSpriteInfo> taker = player.TakerOfATapUnder(arrow->place);
      if (!taker || taker->SpriteType() != MSpriteType::MapRes) {
        missed.push_back(fmt::format("resource {} at {} {} under {} at {} {}", sprite->ResId(), sprite->RowIndex(),
                                     sprite->ColIndex(), taker ? taker->ResId() : 0, taker ? taker->RowIndex() : 0,
                                     taker ? taker->ColIndex() : 0));
      }
    }
    GameWorld::GetIns().ShowCloud();
    EXPECT_THAT(missed, testing::IsEmpty());
  }
}

// A hint that finds only what stands under the fog marks it there, up to five at once, and a person sees the mark and
// whatever is drawn in front of it: a tree that the mission does not count, standing before a palm or a crystal, takes
// the mark and the tap meant for what is behind it. So a tap on the middle of each tall thing that an island's
// missions ask to fell or break goes to something that the mission counts.
TEST_F(Trails, NothingThatAMissionDoesNotCountStandsInFrontOfTheTallThingsThatItAsksFor) {
  const std::vector<int> tall = {kPine, kFrostPine, kPalm, kGlowcap, kCrystal};
  player.PlayAsAPerson();
  game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"level": 8}}})");
  for (const Island& island : kIslands) {
    SCOPED_TRACE(island.name);
    ArriveWithTheMistLifted(island);
    for (const Target& target : island.targets) {
      for (const Ref<MapItemResource>& item : ResourcesOf(target.looks)) {
        if (std::ranges::find(tall, item->ID()) == tall.end()) continue;

        const Ref<MSpriteInfo> taker = TakerOfATapOnTheMiddleOf(*item);
        EXPECT_THAT(target.looks, testing::Contains(taker ? taker->ResId() : 0))
            << target.name << ": a tap on " << item->ID() << " at " << item->MsInfo()->RowIndex() << " "
            << item->MsInfo()->ColIndex() << " goes to " << (taker ? taker->ResId() : 0) << " at "
            << (taker ? taker->RowIndex() : 0) << " " << (taker ? taker->ColIndex() : 0);
      }
    }
  }
}

// At home the way to the lighthouse's place is the old path east of the farm. Its hint lights each thing on the path in
// turn, in sight and in reach, and clearing the last opens the place: it marked the place itself before, a ring in the
// fog or on grass that looked cleared, and the task ended only some clearings later. The path's end opens the
// lighthouse too, which the next mission asks to repair: a berry bush at its foot kept it in the fog after the task
// had ended, where a tap on it did nothing.
TEST_F(Trails, TheHintForTheLighthouseLightsEachThingOnTheOldPathInTurn) {
  constexpr int kToTheLighthouse = 290301;
  constexpr int kMostOnThePath = 6;
  player.PlayAsAPerson();
  game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"phy": 999, "level": 9}}})");
  const Ref<MissionActionBase> condition = MissionActionFactory::CreateMissionCondation(kToTheLighthouse);
  ASSERT_TRUE(condition);
  const GridIndex place = PlaceToFind(condition).value();
  ASSERT_TRUE(IsInFog(place));

  const Target target{"the lighthouse", kToTheLighthouse, {}};
  for (int ask = 1; IsInFog(place); ++ask) {
    SCOPED_TRACE(fmt::format("ask {}", ask));
    ASSERT_LE(ask, kMostOnThePath) << "the path does not end";
    player.Settle();
    const std::optional<Pointed> pointed = AskTheHint(target, condition);
    game.RunFor(1);
    ASSERT_TRUE(pointed && pointed->item) << "the hint lights no thing to clear";
    EXPECT_FALSE(pointed->item->MsInfo()->IsInFog()) << "it stands in the fog";
    EXPECT_EQ(WhatKeepsItFromAPerson(pointed->item), "");
    player.Clear(pointed->item);
  }

  const support::GameDriver::MapItem lighthouse = game.MapObject("lighthouse");
  EXPECT_FALSE(lighthouse->MsInfo()->IsInFog()) << "the path has ended with the lighthouse in the fog";
  EXPECT_EQ(WhatKeepsItFromAPerson(lighthouse), "");
}

// Sent to light the lighthouse while it still stands in the fog, as one is who has not walked the old path to its end,
// a person sees the arrow on what to clear next, taps under it and reaches the lighthouse: the hint marked only the
// lighthouse in the fog, a flag with nothing to tap.
TEST_F(Trails, APersonSentToLightTheLighthouseInTheFogFollowsTheArrowToIt) {
  constexpr int kLightTheLighthouse = 290311;
  player.PlayAsAPerson();
  game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"phy": 999, "level": 9}}})");
  const Ref<MissionActionBase> condition = MissionActionFactory::CreateMissionCondation(kLightTheLighthouse);
  ASSERT_TRUE(condition);
  const support::GameDriver::MapItem lighthouse = game.MapObject("lighthouse");
  ASSERT_TRUE(lighthouse->MsInfo()->IsInFog());

  player.Settle();
  const std::optional<Pointed> pointed = AskTheHint({"the lighthouse", kLightTheLighthouse, {}}, condition);
  ASSERT_TRUE(pointed) << "the hint shows nothing";
  game.RunFor(kCameraComesToRest);
  ASSERT_THAT(ArrowsInSight(), testing::ElementsAre("the arrow on what to clear next"));

  const GridIndex foot{lighthouse->MsInfo()->RowIndex(), lighthouse->MsInfo()->ColIndex()};
  const support::Player::Road road = player.FollowTheArrowTo(foot, player.MarksOnTheMap());
  if (HasFatalFailure()) return;
  EXPECT_THAT(road.openedNothing, testing::IsEmpty()) << "these cleared nothing of the fog";
  EXPECT_FALSE(lighthouse->MsInfo()->IsInFog()) << "the way has ended with the lighthouse in the fog";
  EXPECT_EQ(WhatKeepsItFromAPerson(lighthouse), "");
}

// A clearing counts on whatever island it is made, so what a condition counts must look like what it names on every
// island, those whose trails are not walked as well.
TEST_F(Trails, EveryConditionOfEveryIslandCountsOnlyWhatItNames) {
  game.Start(support::Save::AfterTutorial);
  std::map<int, std::vector<int>> named;
  for (const NamedOffTheTrails& off : kNamedOffTheTrails) {
    named.emplace(off.condition, off.looks);
    // What it names is read from its words, so the words must be those that the list read.
    if (const Ref<MissionActionBase> condition = MissionActionFactory::CreateMissionCondation(off.condition))
      EXPECT_EQ(condition->Desc(), off.words) << "condition " << off.condition << " says otherwise";
  }
  for (const Island& island : kIslands) {
    for (const Target& target : island.targets) named.emplace(target.condition, target.looks);
  }

  for (const Ref<Mission>& mission : StaticDataManager::getSheetDatas<Mission>()) {
    for (const int id : mission->getMissionCondation()) {
      const Ref<MissionActionBase> condition = MissionActionFactory::CreateMissionCondation(id);
      if (!condition || (condition->ActionType() != MissionActionType::Clear &&
                         condition->ActionType() != MissionActionType::OpenChest))
        continue;

      SCOPED_TRACE(fmt::format("condition {} of mission {}", id, mission->getId()));
      const auto looks = named.find(id);
      ASSERT_NE(looks, named.end()) << "nothing says what its words name";
      EXPECT_THAT(CountedButNotNamed(looks->second, *condition, game.CurrentScene()), testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace Tessel
