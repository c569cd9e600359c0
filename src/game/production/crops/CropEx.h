#pragma once

#include "game/Prelude.h"

namespace Tessel {

class RecipePlus;

// Queries on the Crop sheet.
class CropEx {
 public:
  static void InitCropMapObjs();
  // Every map object that any stage of any crop shows, once.
  static const std::vector<int>& GetAllCropMapObjs();
  // In gold. Nothing when the recipe's seed has no row.
  static std::optional<int> SeedPrice(const RecipePlus& recipe);
};

}  // namespace Tessel
