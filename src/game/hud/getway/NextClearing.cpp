#include "game/hud/getway/NextClearing.h"

#include <algorithm>
#include <map>
#include <queue>
#include <set>

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridBlock.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

using Block = std::pair<int, int>;

// What stands in a glade and must go before the fog beyond it lifts.
struct Glade {
  int energy = 0;
  std::vector<Ref<MSpriteInfo>> obstacles;
  // One that the player may not clear yet closes the glade.
  bool isClosed = false;
};

Block BlockOf(GridIndex cell) {
  const GridIndex block = MGridInfo::BlockOf(cell);
  return {block.Row, block.Col};
}

std::map<Block, Glade> GladesOfTheMap() {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  std::map<Block, Glade> glades;
  if (!scene) return glades;

  for (const auto& [id, sprite] : MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes)) {
    // One that is going already, as a chest that opens, is no obstacle.
    const auto resource = scene->FindItemByUniqueID(id, MSpriteType::MapRes).As<MapItemResource>();
    if (!resource || !resource->Valid()) continue;

    Glade& glade = glades[BlockOf({sprite->RowIndex(), sprite->ColIndex()})];
    // As the player pays it, for what is left of the thing.
    glade.energy += resource->NeedPhy();
    glade.obstacles.push_back(sprite);
    if (!GameManager::CanMsInfoOperate(sprite.Get())) glade.isClosed = true;
  }
  return glades;
}

// Of a glade's obstacles, the one nearest the cell that the way leads to.
Ref<MSpriteInfo> NearestOf(const Glade& glade, GridIndex cell) {
  return std::ranges::min(glade.obstacles, {}, [&](const Ref<MSpriteInfo>& sprite) {
    return GridIndex::Distance({sprite->RowIndex(), sprite->ColIndex()}, cell);
  });
}

}  // namespace

// The way starts in every glade that lies cleared and ends beside the cell's glade: the fog leaves a glade as soon as
// one beside it is cleared.
Ref<MSpriteInfo> NextClearingTowards(GridIndex cell) {
  const Ref<MMapInfo> map = MapHelper::CurMapData();
  if (!map || !MapCommon::IsFogAtPoint(cell.Row, cell.Col)) return nullptr;

  const MGridInfo& grid = *map->LogicGrid();
  const Block goal = BlockOf(cell);
  const std::map<Block, Glade> glades = GladesOfTheMap();

  struct Step {
    int energy = 0;
    Block block;
    Ref<MSpriteInfo> first;
    bool operator>(const Step& other) const { return energy > other.energy; }
  };
  std::priority_queue<Step, std::vector<Step>, std::greater<>> ways;
  for (int row = 0; row < grid.BlockRowCount(); ++row) {
    for (int col = 0; col < grid.BlockColCount(); ++col) {
      const Ref<MGridBlock> block = grid.getBlock(row, col);
      if (block && block->BlockState() == MBlockState::Cleaned) ways.push({0, {row, col}, nullptr});
    }
  }

  std::set<Block> reached;
  while (!ways.empty()) {
    const Step step = ways.top();
    ways.pop();
    if (!reached.insert(step.block).second) continue;

    for (const auto& [rows, cols] : {Block{-1, 0}, {0, -1}, {0, 1}, {1, 0}}) {
      const Block next{step.block.first + rows, step.block.second + cols};
      if (next == goal) return step.first && !step.first->IsInFog() ? step.first : nullptr;

      const Ref<MGridBlock> block = grid.getBlock(next.first, next.second);
      if (!block || block->IsUnwalkable() || reached.contains(next)) continue;
      if (block->LocalStaticPassTag() == 0) {
        ways.push({step.energy, next, step.first});
        continue;
      }
      const auto glade = glades.find(next);
      if (glade == glades.end() || glade->second.isClosed) continue;
      ways.push({step.energy + glade->second.energy, next, step.first ? step.first : NearestOf(glade->second, cell)});
    }
  }
  return nullptr;
}

}  // namespace Tessel
