// How the player clears land and finds a way through the fog.
#include <map>
#include <set>

#include "engine/base/Clock.h"
#include "engine/ui/Canvas.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/Player.h"

namespace support {
namespace {

using namespace Tessel;
using Block = std::pair<int, int>;
using Obstacles = std::map<Block, std::vector<Ref<MapItemResource>>>;

constexpr Vec3 kFoot{0, 0.4f, 0};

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
    if (resource && !sprite->BeBlock()) obstacles[BlockAt(CellOf(*sprite))].push_back(resource);
  }
  return obstacles;
}

// The first of the obstacles on the way from the entrance that takes the least energy. The goal's own do not count:
// the fog leaves a block as soon as one beside it can be walked to.
Ref<MapItemResource> FirstObstacle(const SceneInfo& scene, Block goal) {
  const auto grid = MapHelper::CurMapData()->LogicGrid();
  Obstacles obstacles = ObstaclesOf(scene);

  struct Way {
    Block end;
    Ref<MapItemResource> first;
  };
  std::multimap<int, Way> ways{{0, {BlockAt({grid->EntryRowIndex(), grid->EntryColIndex()}), nullptr}}};
  std::set<Block> visited;
  while (!ways.empty()) {
    const auto [cost, way] = *ways.begin();
    ways.erase(ways.begin());

    for (const auto& [rows, cols] : {Block{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
      const Block next{way.end.first + rows, way.end.second + cols};
      if (next == goal) return way.first;

      const Ref<MGridBlock> block = grid->getBlock(next.first, next.second);
      if (!block || block->IsUnwalkable() || !visited.insert(next).second) continue;
      if (block->LocalStaticPassTag() == 0) {
        ways.insert({cost, {next, way.first}});
      } else if (const auto& inTheWay = obstacles[next]; !inTheWay.empty()) {
        int energy = 0;
        for (const auto& resource : inTheWay) energy += resource->NeedPhy();
        ways.insert({cost + energy, {next, way.first ? way.first : inTheWay.front()}});
      }
    }
  }
  return nullptr;
}

}  // namespace

void Player::Clear(const GameDriver::MapItem& item) {
  // A lesson's bomb may have been quicker.
  if (!item->Valid()) return;

  if (const auto resource = item.As<MapItemNormalResource>()) {
    const int64_t start = Clock::UnixSeconds();
    while (_game.Count(kPhyId) < resource->NeedPhy()) {
      const int energy = _game.Count(kPhyId);
      WaitUntil([&] { return _game.Count(kPhyId) > energy; }, "energy");
    }
    _secondsWaitedForEnergy += static_cast<int>(Clock::UnixSeconds() - start);

    Select(item);
    Touch(*BubbleOf(*item, "ResourcePhyItem").Find("BackImg"));
  } else {
    TouchMapObject(item);
  }
  WaitUntil([&] { return !item->Valid(); }, Format("resource {0} to be cleared", item->ID()));
}

void Player::Select(const GameDriver::MapItem& resource) {
  const auto isSelected = [&] { return resource->State() == MapItemState::Resource_Selected; };
  _game.LookAt(resource->MidPos());
  if (isSelected()) return;

  for (const Vec3 spot : {resource->MidPos(), resource->BottomPos() + kFoot}) {
    if (!isSelected() && GameDriver::Reaches(_game.OnScreen(spot), *resource)) TouchAt(_game.OnScreen(spot));
  }
  // What stands behind a tree is selected by a hint.
  if (!isSelected()) GetWayMoudule::Get().FindWays(WayType::Sprite, /*sceneId=*/0, resource->UniqueID());
  Settle();
  _game.RunUntil(isSelected, 3);
}

// Its neighbours may show theirs too.
Node& Player::BubbleOf(const MapItemBase& item, const std::string& name) {
  const auto distance = [&](const Node& bubble) {
    return glm::distance(Canvas::LocalToScreen(bubble), _game.OnScreen(item.TopPos()));
  };
  Handle<Node> nearest = &_game.Widget(name);
  for (int i = 1; const Handle<Node> bubble = _game.FindWidget(Format("{0}[{1}]", name, i)); ++i) {
    if (distance(*bubble) < distance(*nearest)) nearest = bubble;
  }
  return *nearest;
}

void Player::ClearWayTo(GridIndex cell) {
  constexpr int kFogSeconds = 3;
  while (const Ref<MapItemResource> obstacle = FirstObstacle(_game.CurrentScene(), BlockAt(cell))) {
    WaitUntil([&] { return !obstacle->Valid() || !obstacle->MsInfo()->IsInFog(); }, "the fog to lift");
    Clear(obstacle);
  }
  Pass(kFogSeconds);
  Settle();
  if (MapCommon::IsFogAtPoint(cell.Row, cell.Col)) _game.Fail(Format("no way leads to {0} {1}", cell.Row, cell.Col));
}

GameDriver::MapItem Player::ReachPointedObject() {
  GameDriver::MapItem item = ReachPointedObjectIfHere();
  if (!item) _game.Fail("the hint points at nothing on this map");
  return item;
}

GameDriver::MapItem Player::ReachPointedObjectIfHere() {
  GameDriver::MapItem item = _game.CurrentScene().FindItemByUniqueID(GetWayMoudule::Get().CurFindSpriteSpriteID());
  if (item && item->MsInfo()->IsInFog()) ClearWayTo(CellOf(*item->MsInfo()));
  return item;
}

}  // namespace support
