/*
 * Carries a map's settings, points and layers from JSON text to the code that builds the live map.
 * Parse returns one self-contained value, which DocumentBuilder then reads in a fixed order:
 * settings, points, and last the layers with their cells.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"

namespace Tessel {

// What a map file says, as plain values that can cross threads.
struct MapFile {
  struct FuncPoint {
    MFuncType type;
    GridIndex cell;
    int id;
    int configId;
    int effRadius;
    int soundId;
    float volume;
    float pitch;
    float percent3D;
    float maxRadius;
    float minRadius;
    int pathId;
    int pathIndex;
  };

  struct DecoPoint {
    MDecoEffectType type;
    GridIndex cell;
    int id;
    int resId;
    int scope;
  };

  struct Cell {
    // The loader skips a cell whose id or resId is 0 or below, so a cell left at its defaults
    // places nothing.
    int id = 0;
    MSpriteType type = MSpriteType::Terrain;
    GridIndex at;
    int resId = 0;
    int16_t propertyIndex = 0;
    bool visible = true;
    bool visibleInStory = true;
    MVisibleLimit visibleLimit = MVisibleLimit::Always;
    // 0 leaves the sprite's direction alone; other values count only for 3D models.
    uint8_t direction = 0;
    int stateNumber = 0;  // Counts only without a name.
    std::string stateName;
    std::string tag;
  };

  struct Layer {
    MLayerType type;
    std::string name;
    LayerSortType sortType;
    MLayerMatType matType;
    int cellWidthScale;
    int cellHeightScale;
    int rowCount;
    int colCount;
    int localX;
    int localY;
    std::vector<Cell> cells;
  };

  // Touches nothing of the game, so it may run on any thread. Throws `JsonSyntaxError`.
  static MapFile Parse(std::string_view json);

  int mapId;
  MViewMode viewMode;
  int cellWidth;
  int cellHeight;
  int rowCount;
  int colCount;
  int mainLayerIndex;
  int maxSerialId;
  int leftMargin;
  int rightMargin;
  int topMargin;
  int bottomMargin;
  bool cloudEffect;
  bool night;
  Color nightColor;
  Color pointLightColor;
  std::string mapType1;
  std::string mapType2;
  std::vector<FuncPoint> funcPoints;
  std::vector<DecoPoint> decoPoints;
  std::vector<uint8_t> fogData;
  // When absent, loading ends after the points and sets neither the main layer index nor the
  // serial id. An empty list still sets both.
  std::optional<std::vector<Layer>> layers;
};

}  // namespace Tessel
