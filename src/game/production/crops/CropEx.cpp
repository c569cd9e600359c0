/*
 * Answers two questions from the Crop sheet: which map objects the crops' stages use, and what a
 * seed costs. InitCropMapObjs has to run before GetAllCropMapObjs, whose list is empty until then.
 */
#include "game/production/crops/CropEx.h"

#include "game/inventory/bombs/BombEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Crop.h"

namespace Tessel {
namespace {

std::vector<int> cropMapobjsIds;

}  // namespace

void CropEx::InitCropMapObjs() {
  const std::vector<Ref<Crop>> crops = StaticDataManager::getSheetDatas<Crop>();
  if (crops.empty()) BombEx::HintTips("Crop");

  OrderedSet<int> ids;
  for (const Ref<Crop>& crop : crops) {
    // The set drops ids that crops share: stages 5, 6, 7, 8 and 5, 6, 9, 10 give six ids.
    ids.insert({crop->getSeedID(), crop->getSproutID(), crop->getGrowID(), crop->getRipeID()});
  }
  cropMapobjsIds.assign(ids.begin(), ids.end());
}

const std::vector<int>& CropEx::GetAllCropMapObjs() {
  return cropMapobjsIds;
}

std::optional<int> CropEx::SeedPrice(const RecipePlus& recipe) {
  const Ref<Crop> crop = StaticDataFactory::findCrop(recipe.MaterialID());
  return crop ? std::optional(crop->getPrice()) : std::nullopt;
}

}  // namespace Tessel
