#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

class MapBuilding;
class MapBuildingAdd;
class SuperItem;

// The weighted draw of the hunting wheel.
class HuntingUtils {
 public:
  // Each slot comes up in proportion to its weight; slot 0 when all are 0.
  static int GetWeightIndex(std::span<const int> weights);
  // Draws a slot into `index` and gives its value, or -1 with a logged error for a slot without one.
  static int GetHitValue(std::span<const int> values, std::span<const int> weights, int& index);
  static int GetRandomSeed();
};

// One kind of prey and how far its hunt has come. All sites of a kind share it.
class HuntingInfoItem : public Object {
 public:
  void Init(const MapBuilding& building, const MapBuildingAdd& wheel);

  // Draws a slot into `hitIndex`, advances the hunt and gives the slot's value.
  int HitValue();
  // A value of -n adds an nth of what is left, rounded up.
  void UpdateProgressWithHitValue(int value);
  bool IsFinished() const { return progressCurrent >= progressTotal; }

  int id = 0;
  std::string title;
  int progressCurrent = 0;
  int progressTotal = 0;
  std::vector<int> newItemList;  // The sprite type and static id of what the site turns into.
  std::vector<int> hitValues;
  std::vector<int> hitWeights;
  Ref<SuperItem> expendItem;
  std::string buildingIcon;
  std::string productIcon;
  int hitIndex = 0;
};

}  // namespace Tessel
