// How the player clears land and finds a way through the fog.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/base/Clock.h"
#include "engine/device/Input.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridBlock.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/markers/MMapPoints.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/map/view/sprites/MapResRender.h"
#include "game/ui/BaseUIItem.h"
#include "game/world/input/MapPicking.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipBase.h"
#include "game/world/tips/SceneTipsManager.h"
#include "tests/support/Player.h"

namespace support {
namespace {

using namespace Tessel;
using Block = std::pair<int, int>;
using Obstacles = std::map<Block, std::vector<Ref<MapItemResource>>>;

// Lifts a thing's bottom point a little, so that a tap there meets the thing and not its very
// edge.
constexpr Vec3 kFoot{0, 0.4f, 0};
// The picture that a way through the fog is marked with, one a few steps.
constexpr std::string_view kMarkOnAWay = "task_point";
// The arrow over a thing to tap, and the picture that it is drawn with.
constexpr std::string_view kArrow = "arrowtips";
constexpr std::string_view kArrowPicture = "arrow";

// A pair brings its own order, which the map and the set of blocks need for their keys.
Block BlockAt(GridIndex cell) {
  const GridIndex block = MGridInfo::BlockOf(cell);
  return {block.Row, block.Col};
}

GridIndex CellOf(const MSpriteInfo& sprite) {
  return {sprite.RowIndex(), sprite.ColIndex()};
}

Obstacles ObstaclesOf(const SceneInfo& scene) {
  Obstacles obstacles;
  for (const auto& [id, sprite] : MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes)) {
    const auto resource = scene.FindItemByUniqueID(id, MSpriteType::MapRes).As<MapItemResource>();
    // Sprites with no resource in the scene, or with `BeBlock()` set, are left out. A closed block
    // that holds nothing else thus has no obstacles listed, and `CheapestWay` finds no way through
    // it.
    if (resource && !sprite->BeBlock()) obstacles[BlockAt(CellOf(*sprite))].push_back(resource);
  }
  return obstacles;
}

// Asks about the block's first cell and takes the answer for the whole block.
bool IsInFog(Block block) {
  return MapCommon::IsFogAtPoint(block.first * MGridBlock::BLOCK_CELL_SIZE, block.second * MGridBlock::BLOCK_CELL_SIZE);
}

int FoggedBlocks() {
  const auto grid = MapHelper::CurMapData()->LogicGrid();
  int count = 0;
  for (int row = 0; row < grid->BlockRowCount(); ++row) {
    for (int col = 0; col < grid->BlockColCount(); ++col) count += IsInFog({row, col});
  }
  return count;
}

// Resources of other kinds cost nothing, so the search walks through them as if through open land.
int EnergyOf(const MapItemResource& resource) {
  const auto* normal = dynamic_cast<const MapItemNormalResource*>(&resource);
  return normal ? normal->NeedPhy() : 0;
}

// `first` is the obstacle to clear first, and null when the way is already open.
struct Way {
  int energy = 0;
  Ref<MapItemResource> first;
};

// The way from the entrance that takes the least energy. The goal's own obstacles do not count: the fog leaves a block
// as soon as one beside it can be walked to.
std::optional<Way> CheapestWay(const SceneInfo& scene, Block goal) {
  const auto grid = MapHelper::CurMapData()->LogicGrid();
  Obstacles obstacles = ObstaclesOf(scene);

  // Ways wait in order of energy, so the cheapest is always extended next. Each carries the first
  // obstacle met on it, which is what the callers clear before they ask again.
  std::multimap<int, std::pair<Block, Ref<MapItemResource>>> ways{
      {0, {BlockAt({grid->EntryRowIndex(), grid->EntryColIndex()}), nullptr}}};
  std::set<Block> settled;
  while (!ways.empty()) {
    // This copies the entry; a reference into the map would dangle after the erase below.
    const auto [energy, way] = *ways.begin();
    const auto& [end, first] = way;
    ways.erase(ways.begin());
    // A block can be queued several times at different costs. The first to come up is the
    // cheapest, and the later ones are dropped.
    if (!settled.insert(end).second) continue;

    for (const auto& [rows, cols] : {Block{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const Block next{end.first + rows, end.second + cols};
      // Tested before the block's own state and cost, so a goal that is itself closed still counts
      // as reached. If the block beside it cost 5 to get to, the answer is 5, whatever stands on
      // the goal.
      if (next == goal) return Way{energy, first};

      const Ref<MGridBlock> block = grid->getBlock(next.first, next.second);
      if (!block || block->IsUnwalkable() || settled.contains(next)) continue;
      // A block with tag 0 is walked through for free. A closed one can be passed when it has
      // obstacles to clear, and one without any is left alone.
      if (block->LocalStaticPassTag() == 0) {
        ways.insert({energy, {next, first}});
      } else if (const auto& inTheWay = obstacles[next]; !inTheWay.empty()) {
        // The whole block has to be cleared: obstacles of 3, 4 and 0 energy make it cost 7.
        int cost = 0;
        for (const auto& resource : inTheWay) cost += EnergyOf(*resource);
        ways.insert({energy + cost, {next, first ? first : inTheWay.front()}});
      }
    }
  }
  return std::nullopt;
}

// What a tap there would reach: the thing drawn in front.
Ref<MSpriteInfo> InFrontAt(Vec2 screenPoint) {
  // The finger is moved there without a press, so nothing gets tapped. The move is just queued
  // until the input is sampled, and the picking below needs it to have arrived.
  Input::QueueTouchMove(0, screenPoint);
  Input::Sample();
  return MapPicking::SpriteOf(MapPicking::RayCastAllObject());
}

}  // namespace

// A person taps the first thing that shows straight under the arrow's tip, whatever it is: flowers on the ground take
// the tap as well as what stands beside them.
Ref<MSpriteInfo> Player::TakerOfATapUnder(Vec3 tip) const {
  constexpr float kStep = 0.05f;
  constexpr int kSteps = 40;
  // Probes from the tip downwards in steps of 0.05, the last 1.95 world units below it, and stops
  // at the first thing met.
  for (int step = 0; step < kSteps; ++step) {
    if (Ref<MSpriteInfo> sprite = InFrontAt(_game.OnScreen(tip - Vec3(0, kStep * static_cast<float>(step), 0))))
      return sprite;
  }
  return nullptr;
}

void Player::Clear(const GameDriver::MapItem& item) {
  // A lesson's bomb may have been quicker.
  if (!item->Valid()) return;
  // Must come before any energy is spent. An entry that exists is left alone, so the scene keeps
  // the value from before its first clearing.
  _energyByScene.try_emplace(GameManager::CurSceneID(), EnergyInHand{_game.Count(kPhyId), _game.Count(kPhyId)});

  if (const auto resource = item.As<MapItemNormalResource>()) {
    const int64_t start = Clock::UnixSeconds();
    // Each wait ends at any rise, which may be too small: with 7 in hand, 10 needed and one coming
    // at a time, it goes round three times.
    while (_game.Count(kPhyId) < resource->NeedPhy()) {
      const int energy = _game.Count(kPhyId);
      WaitUntil([&] { return _game.Count(kPhyId) > energy; }, "energy");
    }
    _secondsWaitedForEnergy += static_cast<int>(Clock::UnixSeconds() - start);

    // The bubble with the price belongs to a selected resource, so selecting comes before the tap
    // on it.
    Select(item);
    Touch(*BubbleOf(*item, SceneTipType::PhyItem).Find("BackImg"));
  } else {
    // A tap that something wandering in front took is made again, as a person does when nothing happens.
    constexpr int kMostTaps = 3;
    constexpr double kSecondsBeforeTappingAgain = 20;
    for (int tap = 0; tap < kMostTaps && item->Valid(); ++tap) {
      TouchMapObject(item);
      _game.TryRunUntil([&] { return !item->Valid(); }, kSecondsBeforeTappingAgain);
    }
  }
  // After the last tap this still waits with more patience, and it also settles the screen before
  // the energy is read.
  WaitUntil([&] { return !item->Valid(); }, Format("resource {0} to be cleared", item->ID()));

  EnergyInHand& here = _energyByScene[GameManager::CurSceneID()];
  here.least = std::min(here.least, _game.Count(kPhyId));
}

void Player::Select(const GameDriver::MapItem& resource) {
  const auto isSelected = [&] { return resource->State() == MapItemState::Resource_Selected; };
  // Places on screen depend on the view, so it is moved before any spot is worked out.
  _game.LookAt(resource->MidPos());
  if (isSelected()) return;

  for (const Vec3 spot : {resource->MidPos(), resource->BottomPos() + kFoot}) {
    // A spot where something else would take the tap is passed over, or that other thing would be
    // selected instead. The second spot is tried only if the first did not do it.
    if (!isSelected() && GameDriver::Reaches(_game.OnScreen(spot), *resource)) TouchAt(_game.OnScreen(spot));
  }
  // What stands behind a tree is selected by a hint.
  if (!isSelected()) GetWayMoudule::Get().FindWays(WayType::Sprite, /*sceneId=*/0, resource->UniqueID());
  Settle();
  _game.RunUntil(isSelected, 3);
}

// Its neighbours may show theirs too.
Node& Player::BubbleOf(const MapItemBase& item, SceneTipType kind) {
  constexpr double kPatienceSeconds = 10;
  Handle<Node> bubble;
  // The tip is looked up again on each check, as it may appear or be replaced meanwhile. The last
  // check leaves the widget in `bubble`, which is therefore set when the wait succeeds.
  const auto isShown = [&] {
    const Ref<SceneTipBase> tip = SceneTipsManager::FindSceneTip(kind, item.UniqueID());
    const Handle<BaseUIItem> view = tip ? tip->TipUI() : nullptr;
    bubble = view ? Handle<Node>(&view->GetNode()) : nullptr;
    return bubble && bubble->IsActiveInHierarchy();
  };
  if (!_game.TryRunUntil(isShown, kPatienceSeconds))
    _game.Fail(
        Format("map object {0} ({1}) shows no bubble of kind {2}", item.ID(), item.UniqueID(), static_cast<int>(kind)));
  return *bubble;
}

void Player::ClearWayTo(GridIndex cell) {
  constexpr int kFogSeconds = 3;
  // The way is searched afresh after each clearing, so land that opened by itself meanwhile is not
  // cleared again. The loop ends both when the way is open and when there is none; the fog check
  // at the end tells the two apart.
  while (const Ref<MapItemResource> obstacle = FirstObstacleTo(cell)) {
    // The next obstacle may lie under fog that the last clearing is still lifting, and it cannot
    // be tapped until then. It may also have vanished by itself.
    WaitUntil([&] { return !obstacle->Valid() || !obstacle->MsInfo()->IsInFog(); }, "the fog to lift");
    Clear(obstacle);
  }
  Pass(kFogSeconds);
  Settle();
  if (MapCommon::IsFogAtPoint(cell.Row, cell.Col)) _game.Fail(Format("no way leads to {0} {1}", cell.Row, cell.Col));
}

Ref<MapItemResource> Player::FirstObstacleTo(GridIndex cell) const {
  const std::optional<Way> way = CheapestWay(_game.CurrentScene(), BlockAt(cell));
  // Null has two meanings here: no way leads there, or nothing is left to clear on it.
  return way ? way->first : nullptr;
}

std::optional<int> Player::EnergyOfCheapestWayTo(GridIndex cell) const {
  // Asked first because the search knows nothing of fog on the goal, and would give a cost for a
  // cell that lies open too.
  if (!MapCommon::IsFogAtPoint(cell.Row, cell.Col)) return 0;
  const std::optional<Way> way = CheapestWay(_game.CurrentScene(), BlockAt(cell));
  return way ? std::optional(way->energy) : std::nullopt;
}

std::vector<Player::Mark> Player::MarksOnTheMap() const {
  const Handle<MMapView> view = MapHelper::CurMap();
  const Handle<MMapPoints> points = view ? view->MapPoints() : nullptr;
  const Handle<Node> root = points ? points->RootPoint() : nullptr;
  if (!root) return {};

  std::vector<Mark> marks;
  for (const Ref<Node>& mark : root->Children()) {
    const auto isDrawn = [](const Handle<Renderer>& renderer) { return renderer->IsEnabled(); };
    // A mark can be active with each of its renderers switched off; nobody would see it, so it
    // does not count.
    if (!mark->IsActiveInHierarchy() || std::ranges::none_of(mark->GetComponentsInChildren<Renderer>(), isDrawn))
      continue;

    const auto showsTheArrow = [](const Handle<SpriteRenderer>& renderer) {
      return renderer->IsEnabled() && renderer->GetSprite() && renderer->GetSprite()->Name() == kArrowPicture;
    };
    // The grid is asked in units smaller by this factor, while `place` below keeps the undivided
    // position for use on screen.
    const Vec3 place = mark->Position() / MMapConst::VIEW_PIXEL_FACTOR;
    marks.push_back(
        {.cell = MapHelper::CurMapData()->getGridIndex(place.x, place.y),
         .place = mark->Position(),
         .isOnAWay = static_cast<bool>(mark->Find(kMarkOnAWay)),
         .isAnArrow = static_cast<bool>(mark->Find(kArrow)),
         .looksLikeAnArrow = std::ranges::any_of(mark->GetComponentsInChildren<SpriteRenderer>(), showsTheArrow)});
  }
  return marks;
}

void Player::ClearOnTheRoad(Road& road, const Ref<MapItemResource>& obstacle, const std::function<bool()>& lookUntil) {
  constexpr int kFogSeconds = 3;
  // Name, fog count and energy are all taken before the clearing, after which the obstacle may be
  // gone.
  const std::string piece =
      Format("resource {0} at {1} {2}", obstacle->ID(), obstacle->MsInfo()->RowIndex(), obstacle->MsInfo()->ColIndex());
  const int fogged = FoggedBlocks();
  road.energy += EnergyOf(*obstacle);
  Clear(obstacle);
  // The look may end early, so the full pass below still gives the fog its time before it is
  // counted.
  if (lookUntil) _game.TryRunUntil(lookUntil, kFogSeconds);
  Pass(kFogSeconds);
  Settle();
  ++road.cleared;
  // With 12 fogged blocks before, 12 after puts the piece on the list, and 11 does not.
  if (FoggedBlocks() == fogged) road.openedNothing.push_back(piece);
}

// The marks passed in serve the first round; later rounds read the map again. After 100 clearings
// it returns even with fog on the cell, so a caller that needs the cell open has to check.
Player::Road Player::FollowTheArrowTo(GridIndex cell, std::vector<Mark> marks,
                                      const std::function<void(const GameDriver::MapItem&)>& beforeEach) {
  constexpr int kMostClears = 100;
  constexpr int kLooksAwaySeconds = 8;
  Road road;
  while (MapCommon::IsFogAtPoint(cell.Row, cell.Col) && road.cleared < kMostClears) {
    // She looks away for longer than a hint's arrow lights before she taps what it showed, and goes by what the map
    // shows then: the arrow on the way stays, where it went out after a few seconds and left nothing marked.
    if (road.cleared > 0) {
      _game.RunFor(kLooksAwaySeconds);
      // The fog may have gone while she looked away, and then no arrow needs to be there.
      if (!MapCommon::IsFogAtPoint(cell.Row, cell.Col)) break;
      marks = MarksOnTheMap();
    }
    const auto arrow = std::ranges::find_if(marks, &Mark::isAnArrow);
    if (arrow == marks.end()) {
      _game.Fail(Format("no arrow shows what to clear next on the way to {0} {1}, after {2} cleared", cell.Row,
                        cell.Col, road.cleared));
    }

    // A copy, because `marks` is emptied and refilled below, which leaves `arrow` pointing at
    // nothing.
    const Vec3 tip = arrow->place;
    _game.LookAt(tip);
    const Ref<MSpriteInfo> under = TakerOfATapUnder(tip);
    // Things that are not resources come out as null here and fail below, along with resources
    // still under fog.
    const auto obstacle =
        under ? _game.CurrentScene().FindItemByUniqueID(under->SpriteId(), MSpriteType::MapRes).As<MapItemResource>()
              : nullptr;
    if (!obstacle || obstacle->MsInfo()->IsInFog()) {
      _game.Fail(Format("the arrow on the way to {0} {1} stands on nothing that a tap clears: on {2} at {3} {4}",
                        cell.Row, cell.Col, under ? under->ResId() : 0, under ? under->RowIndex() : 0,
                        under ? under->ColIndex() : 0));
    }

    if (beforeEach) beforeEach(obstacle);
    // She asks no more, and looks on as the fog lifts for where the arrow goes next: it shows only for a while.
    marks.clear();
    ClearOnTheRoad(road, obstacle, [&] {
      if (!MapCommon::IsFogAtPoint(cell.Row, cell.Col)) return true;
      marks = MarksOnTheMap();
      // An arrow still at the old tip is the one just followed, so the look goes on until one
      // stands elsewhere or the cell is clear.
      return std::ranges::any_of(marks, [&](const Mark& mark) { return mark.isAnArrow && mark.place != tip; });
    });
  }
  return road;
}

GameDriver::MapItem Player::ReachPointedObject() {
  GameDriver::MapItem item = ReachPointedObjectIfHere();
  if (!item) _game.Fail("the hint points at nothing on this map");
  return item;
}

GameDriver::MapItem Player::ReachPointedObjectIfHere() {
  // The target is whatever the last hint left in the module, so a hint has to be asked before this
  // is called.
  GameDriver::MapItem item = _game.CurrentScene().FindItemByUniqueID(GetWayMoudule::Get().CurFindSpriteSpriteID());
  // A target under fog cannot be tapped, so the way to it is cleared before it is handed back; one
  // in the open costs nothing.
  if (item && item->MsInfo()->IsInFog()) ClearWayTo(CellOf(*item->MsInfo()));
  return item;
}

}  // namespace support
