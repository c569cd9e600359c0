#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/Prelude.h"

namespace engine {
class Random;
}  // namespace engine

namespace Tessel {

// Weighted draws, and the twelve directions in which the icons of a drop scatter.
class DropTool {
 public:
  static constexpr int kSlotCount = 12;
  using SlotWeights = std::array<int, kSlotCount>;

  // Nothing when no weight is positive.
  static std::optional<int> DrawByWeight(std::span<const int> weights, Random& random);
  // 0 when no weight is positive.
  static int RandomWeightByWeightArr(std::span<const int> weights);

  static SlotWeights& DropCircleWeightArr();
  static void ResetDropCircleWeight();
  static int RandomDropCircleIndex() { return RandomWeightByWeightArr(DropCircleWeightArr()); }
  // Halves the chance that the next icon lands in that slot too.
  static void AddDropCircleWeight(int index);

  // Logs the ids that have no Drop row.
  static void GetDropById(const std::vector<int>& ids, std::string_view source);
};

}  // namespace Tessel
