#pragma once

namespace Tessel {

// The kinds of how-to-get search, with what their data id names.
enum class WayType {
  None = 0,
  Item = 1,         // An item, by any of its sources.
  Crops = 2,        // The field on which an item grows.
  Plant = 3,        // An empty field; no id.
  Building = 4,     // A MapBuilding row.
  Res = 5,          // A MapResource row.
  Sprite = 6,       // A sprite or function point of the map.
  Tag = 7,          // A sprite's tag, or the config id of function points.
  SubType = 8,      // A sub type of resources.
  MainUI = 9,       // A PointOutTarget.
  SwitchMap = 10,   // The scene's cell on the map switcher; no id.
  Buy = 11,         // A MapBuilding row in the market.
  NPC = 12,         // The MapBuilding row of a character.
  EnterScene = 13,  // An offer to go to the scene; no id.
  ShowWay = 14,     // A path through the fog.
};

// The tags of EVENT_POINT_OUT that the HUD answers.
struct PointOutTarget {
  static constexpr int kMapButton = 1;
  static constexpr int kBombButton = 2;
  static constexpr int kHomeButton = 3;
};

}  // namespace Tessel
