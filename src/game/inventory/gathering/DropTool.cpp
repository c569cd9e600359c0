/*
 * Draws indexes by weight, and keeps one shared set of slot weights that starts even and shrinks
 * for each slot reported as used.
 */
#include "game/inventory/gathering/DropTool.h"

#include <numeric>

#include "engine/base/Random.h"
#include "game/framework/log/Debug.h"
#include "game/staticdata/StaticDataFactory.h"

namespace Tessel {
namespace {

DropTool::SlotWeights EvenWeights() {
  constexpr int kFullWeight = 100;
  DropTool::SlotWeights weights;
  weights.fill(kFullWeight);
  return weights;
}

}  // namespace

std::optional<int> DropTool::DrawByWeight(std::span<const int> weights, Random& random) {
  // Weights 2, 0 and 3 give a number from 0 to 4: 0 and 1 pick index 0, 2 to 4 pick index 2, and
  // the zero weight is never picked.
  int rest = random.Next(std::accumulate(weights.begin(), weights.end(), 0));
  for (int i = 0; i < Count(weights); ++i) {
    rest -= weights[i];
    if (rest < 0) return i;
  }
  return std::nullopt;
}

int DropTool::RandomWeightByWeightArr(std::span<const int> weights) {
  return DrawByWeight(weights, Random::Shared()).value_or(0);
}

DropTool::SlotWeights& DropTool::DropCircleWeightArr() {
  static SlotWeights weights = EvenWeights();
  return weights;
}

void DropTool::ResetDropCircleWeight() {
  DropCircleWeightArr() = EvenWeights();
}

void DropTool::AddDropCircleWeight(int index) {
  // Integer halving takes 100 to 0 in seven steps, after which the slot is out until the reset.
  if (IsIndexOf(DropCircleWeightArr(), index)) DropCircleWeightArr()[index] /= 2;
}

void DropTool::GetDropById(const std::vector<int>& ids, std::string_view /*source*/) {
  for (const int id : ids) {
    if (!StaticDataFactory::findDrop(id)) Debug::LogError("不存在的掉落ID==" + ToText(id));
  }
}

}  // namespace Tessel
