/*
 * Gives map tests a small map whose objects are defined in code. The constructor binds Objects as
 * the global helper that supplies each object's size and flags, MakeMeadow lays out the two
 * standard layers, and Put adds sprites to them. MakeMeadow has to run before Put, because ground
 * and objects are null until then. The helper and the cloud flag are static, so the destructor
 * resets both for the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/bridge/IExtendDataHelper.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteExt.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "tests/support/common/LogRecorder.h"

namespace Tessel {

// A map document with a handful of made-up objects, and neither tables nor views.
class MapFixture : public testing::Test {
 protected:
  enum ObjectId { kGrass = 1, kWater, kRock, kBarn, kRug, kFence, kHuntingLodge, kHen };

  class Objects : public IExtendDataHelper {
   public:
    // The answer depends on the id alone; the sprite type and the last argument are ignored. Rock
    // and barn block, while rug and fence are barriers, and ids without a flag of their own are
    // plain 1 by 1 objects.
    WalkableSt getWalkableByIdType(int resId, MSpriteType, int16_t) override {
      const int side = resId == kRock || resId == kBarn || resId == kRug ? 2 : 1;
      WalkableSt object;
      object.SetSizeX(side);
      object.SetSizeY(side);
      // Carries the id itself, so a test can tell from the terrain type which object it came from.
      object.terrainType = static_cast<uint8_t>(resId);
      object.isBlock = resId == kRock || resId == kBarn;
      object.isBarrier = resId == kRug || resId == kFence;
      object.isStatic = resId == kRock;
      object.isEffectByPrey = resId == kRock;
      object.isGround = resId == kRug;
      object.isPrey = resId == kHuntingLodge;
      object.radius = 2;
      return object;
    }
  };

  MapFixture() { MapHelper::bindExtendDataHelper(MakeRef<Objects>()); }

  ~MapFixture() override {
    // The map is disposed of while the helper is still bound.
    map->dispose();
    MapHelper::bindExtendDataHelper(nullptr);
    MapCommon::CloudActive = false;
  }

  // Grass all over, an empty main layer, and the entrance in the corner at (0, 0).
  void MakeMeadow(int rows, int cols) {
    // The order matters: the terrain layer comes first and the sprite layer second, which is why
    // the main layer index is 1.
    ground = AddLayer(MLayerType::Terrain, rows, cols);
    objects = AddLayer(MLayerType::Sprite, rows, cols);
    map->SetMainLayerIndex(1);
    // Counts through the cells row by row: with 4 columns, cell 7 is row 1, column 3. The logic
    // grid is refreshed afterwards, so that it takes in the finished ground.
    for (int cell = 0; cell < rows * cols; ++cell) Put(kGrass, cell / cols, cell % cols);
    map->refreshLogicGrid();
  }

  Ref<MLayerInfo> AddLayer(MLayerType type, int rows, int cols, int scale = 1) {
    auto layer = map->addLayer();
    layer->initLayer(layer->LayerIndex, type);
    layer->initGrid(scale, scale, rows, cols);
    return layer;
  }

  // The id decides both type and layer: grass and water are terrain on the ground, the rock is a
  // map resource, and everything else, even the hen, is a building among the objects.
  Ref<MSpriteInfo> Put(ObjectId id, int row, int col) {
    const bool isTile = id == kGrass || id == kWater;
    const auto type = isTile ? MSpriteType::Terrain : id == kRock ? MSpriteType::MapRes : MSpriteType::Building;
    auto sprite = MSpriteExt::applySprite(type, MapCommon::NewCustomSerialId());
    sprite->SetResAndIndex(id, 0);
    sprite->setGridPos(row, col);
    (isTile ? ground : objects)->addSprite(sprite.Get());
    return sprite;
  }

  // Declared before the map, so it is there when the map is made and is destroyed after it.
  support::LogRecorder log;
  Ref<MMapInfo> map = MakeRef<MMapInfo>("meadow");
  // Initialised from map, so it has to stay declared below it.
  Ref<MGridInfo> grid = map->LogicGrid();
  Ref<MLayerInfo> ground;
  Ref<MLayerInfo> objects;
};

}  // namespace Tessel
