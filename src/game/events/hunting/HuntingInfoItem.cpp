/*
 * Draws weighted wheel slots and turns the value that was hit into progress of a hunt. HitValue
 * joins the steps: it has HuntingUtils draw a slot, keeps the slot in hitIndex for the wheel's
 * animation, and adds the value to the progress. Init must fill the tables first.
 */
#include "game/events/hunting/HuntingInfoItem.h"

#include <numeric>

#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Random.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapBuildingAdd.h"

namespace Tessel {

int HuntingUtils::GetWeightIndex(std::span<const int> weights) {
  Random random(static_cast<uint32_t>(GetRandomSeed()));
  // With weights 10, 30 and 60, a draw of 35 passes slot 0, leaves 25, and lands in slot 1 because
  // 25 is below 30.
  int draw = random.Next(std::accumulate(weights.begin(), weights.end(), 0));
  for (int slot = 0; slot < Count(weights); ++slot) {
    if (draw < weights[slot]) return slot;
    draw -= weights[slot];
  }
  return 0;
}

int HuntingUtils::GetHitValue(std::span<const int> values, std::span<const int> weights, int& index) {
  index = GetWeightIndex(weights);
  if (index < Count(values)) return values[index];

  Debug::LogError(Format("不能从命中列表中找到索引是{0}的配置", index));
  return -1;
}

// A stepped run must be repeatable.
int HuntingUtils::GetRandomSeed() {
  if (Clock::IsStepped()) return Random::Shared().Next(INT32_MAX);

  uint32_t seed = 0;
  // Each byte enters at the top and pushes the earlier ones down. The shift by 24 also drops the
  // sign bits of a negative char.
  for (const char byte : SecureRandomBytes(sizeof seed)) seed = seed >> 8 | static_cast<uint32_t>(byte) << 24;
  return static_cast<int>(seed);
}

void HuntingInfoItem::Init(const MapBuilding& building, const MapBuildingAdd& wheel) {
  id = building.getId();
  title = MapBuildingEx::GetBuildingName(id);
  buildingIcon = MapBuildingEx::GetBuildingIcon(id);
  progressTotal = building.getDurability();
  newItemList = building.getDurabilityID();
  hitValues = wheel.getHitValue();
  hitWeights = wheel.getHitWeight();
  expendItem = MakeRef<SuperItem>(wheel.getExpend());

  const int group = building.getRecipeGroup();
  // Checked last, so a hunt without a recipe group is otherwise set up in full and only lacks its
  // productIcon.
  if (group < 1) return Debug::LogError(Format("配方表中未找到狩猎配方组:{0}", group));
  if (const auto recipe = RecipeEx::GetRecipeByGroupAndIndex(group, 0)) productIcon = recipe->ProductIcon();
}

int HuntingInfoItem::HitValue() {
  const int value = HuntingUtils::GetHitValue(hitValues, hitWeights, hitIndex);
  UpdateProgressWithHitValue(value);
  return value;
}

void HuntingInfoItem::UpdateProgressWithHitValue(int value) {
  // With 100 in all, 30 done and a value of -3, 70 / 3 rounds up to 24 and the progress becomes
  // 54. Rounding up gains at least one point while any is left, so such hits can finish a hunt.
  if (value < 0) value = CeilToInt(static_cast<float>(progressTotal - progressCurrent) / -static_cast<float>(value));
  progressCurrent = std::min(progressTotal, progressCurrent + value);
}

}  // namespace Tessel
