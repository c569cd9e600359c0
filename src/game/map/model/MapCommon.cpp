/*
 * Answers questions that several parts of the map share: fresh ids, fog at a cell, the delay of
 * the lifting fog, the main player's cell, and the sorting layer and order of a layer. The map and
 * its main layer are looked up through MapHelper on each call, so the results follow whichever map
 * view is current. The id counters and the last cleared cell are file-level state. They have to be
 * set through InitMaxSerialId, InitCustomStartSerialId and SetLastRemovePos before the values that
 * depend on them are asked for.
 */
#include "game/map/model/MapCommon.h"

#include <algorithm>
#include <array>

#include "engine/render/Material.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/fog/MCloudInfo.h"
#include "game/map/model/fog/MLayerCloud.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {
namespace {

constexpr float kFogWaveSecondsPerBlock = 0.003f;
// With SortIndexStep the three starts are -31000, -11000 and 9000, which all fit in int16_t.
constexpr int kLowestStartOrder = -31000;

int serialId = 10001;
int customSerialId = 5000000;
GridIndex lastRemovePos;

// Without a map the answer is -1, so layers from 0 up count as lying above the main one.
int CurrentMainLayerIndex() {
  const auto map = MapHelper::CurMapData();
  return map ? map->MainLayerIndex() : -1;
}

}  // namespace

int MapCommon::NewSerialID() {
  return ++serialId;
}

// Sets the counter itself, and NewSerialID raises it before returning: after a maxId of 500 the
// next id is 502.
void MapCommon::InitMaxSerialId(int maxId) {
  serialId = maxId + 1;
}

int MapCommon::NewCustomSerialId() {
  return ++customSerialId;
}

// Taking the larger value keeps the counter from falling back onto ids already given out when a
// map with lower ids loads.
void MapCommon::InitCustomStartSerialId(int maxId) {
  customSerialId = std::max(customSerialId, maxId);
}

// Scans a square and skips its centre, so a range of 1 looks at 8 cells. Results come row by row,
// and a sprite that the layer returns for two cells is listed twice.
std::vector<Ref<MSpriteInfo>> MapCommon::GetSpritesAroundAtPoint(int row, int col, MSpriteType type, int range) {
  const auto map = MapHelper::CurMapData();
  const auto layer = map ? map->getMainLayer() : nullptr;
  if (!layer) return {};

  std::vector<Ref<MSpriteInfo>> around;
  for (int r = row - range; r <= row + range; ++r) {
    for (int c = col - range; c <= col + range; ++c) {
      const auto sprite = layer->getSpriteInfo(r, c);
      if (!sprite || (r == row && c == col)) continue;

      if (sprite->DisplayOrder() >= MSpriteInfo::kDisplayFull && sprite->SpriteType() == type) around.push_back(sprite);
    }
  }
  return around;
}

// Relies on the order of the FogGridType values: those after Opened count as fog.
bool MapCommon::IsFogAtPoint(int row, int col) {
  return GetFogTypeAtPoint(row, col) > FogGridType::Opened;
}

FogGridType MapCommon::GetFogTypeAtPoint(int row, int col) {
  const auto fog = MLayerCloud::GetIns();
  if (row < 0 || col < 0 || !fog) return FogGridType::None;

  const auto cloud = fog->GetFogGridData(row, col);
  return cloud ? cloud->Fog_type() : FogGridType::None;
}

void MapCommon::SetLastRemovePos(int row, int col) {
  lastRemovePos = {row, col};
}

float MapCommon::GetDisappearTime(int blockRowIdx, int blockColIdx) {
  const auto map = MapHelper::CurMapData();
  if (!map) return 0;

  // Distances are kept per block, so the cleared cell is first turned into its block.
  const GridIndex removedIn = MGridInfo::BlockOf(lastRemovePos);
  const auto origin = map->LogicGrid()->getBlock(removedIn.Row, removedIn.Col);
  const auto target = map->LogicGrid()->getBlock(blockRowIdx, blockColIdx);
  if (!origin || !target) return 0;

  // With distances of 300 for the target and 100 for the origin the delay is 200 * 0.003 = 0.6
  // seconds. A target with the smaller distance gives a negative delay.
  return static_cast<float>(target->AccessDistance - origin->AccessDistance) * kFogWaveSecondsPerBlock;
}

// Made on the first call and then shared, so a change to it shows for all callers.
Ref<Material> MapCommon::GetLineMat() {
  static const Ref<Material> lineMaterial = Material::Create(Shader::Find("Sprites/Default"));
  return lineMaterial;
}

// The first id stays until MarkPlayerDispose puts back 0, which stands for no player.
void MapCommon::MarkMainPlayer(int playerid) {
  if (PlayerId == 0) PlayerId = playerid;
}

void MapCommon::MarkPlayerPos(int playerid, int row, int col) {
  if (playerid != PlayerId) return;

  PlayerActive = true;
  PlayerPosGridRow = row;
  PlayerPosGridCol = col;
}

void MapCommon::MarkPlayerDispose() {
  PlayerActive = false;
  PlayerId = 0;
  PlayerPosGridRow = 0;
  PlayerPosGridCol = 0;
}

// With main layer 4, layers 0 to 2 go to sorting layer 0, layer 3 to 1, the main layer to 2,
// layers 5 to 7 to 3 and layer 8 to 4.
const char* MapCommon::EngineLayerId2SortLayer(int layerIndex) {
  const int main = CurrentMainLayerIndex();
  if (layerIndex < main) return NewEngineLayerId2SortLayer(layerIndex / LayerSplit);
  if (layerIndex == main) return NewEngineLayerId2SortLayer(main / LayerSplit + 1);
  return NewEngineLayerId2SortLayer((layerIndex - main - 1) / LayerSplit + main / LayerSplit + 2);
}

const char* MapCommon::NewEngineLayerId2SortLayer(int sortLayer) {
  static constexpr std::array kNames = {MMapConst::SORT_LAYER_0, MMapConst::SORT_LAYER_1, MMapConst::SORT_LAYER_2,
                                        MMapConst::SORT_LAYER_3, MMapConst::SORT_LAYER_4, MMapConst::SORT_LAYER_5,
                                        MMapConst::SORT_LAYER_6, MMapConst::SORT_LAYER_7, MMapConst::SORT_LAYER_8};
  return ElementOr(kNames, sortLayer, MMapConst::SORT_LAYER_DEFAULT);
}

int16_t MapCommon::EngineLayerId2StartSortIndex(int layerIndex) {
  return EngineLayerId2StartSortIndex(layerIndex, CurrentMainLayerIndex());
}

// Layers that share a sorting layer are told apart by their remainder. With main layer 4, layers
// 5, 6 and 7 start at -31000, -11000 and 9000; the main layer takes the middle start.
int16_t MapCommon::EngineLayerId2StartSortIndex(int layerIndex, int mainLayerIndex) {
  int range = 1;
  if (layerIndex < mainLayerIndex) range = layerIndex % LayerMod;
  if (layerIndex > mainLayerIndex) range = (layerIndex - mainLayerIndex - 1) % LayerMod;
  return static_cast<int16_t>(kLowestStartOrder + range * SortIndexStep);
}

}  // namespace Tessel
