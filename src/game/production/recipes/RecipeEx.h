#pragma once

namespace Tessel {

// Queries on the Recipe sheet.
// TODO(production)
class RecipeEx {
 public:
  static void InitRecipe() {}
};

}  // namespace Tessel
