#pragma once

#include "game/mapitems/data/MapItemDataRecipe.h"

namespace Tessel {

// The record of a production machine. Its queue and its finished products are recipe ids; where there is none, 0.
class MapItemDataProduce : public MapItemDataRecipe {
 public:
  using MapItemDataRecipe::MapItemDataRecipe;

  // The slots that have been bought.
  int UnlockSlotCnt() const { return _unlockSlotCnt; }
  void UnlockSlot();

  // The running recipe and those that wait.
  int CurProduceCnt() const { return State() == MapItemState::ProduceMachine_Product ? LeftRecipeCnt() + 1 : 0; }
  int LeftRecipeCnt() const { return Count(_recipeList); }
  int GetRecipeByIndex(int index) const { return ElementOr(_recipeList, index); }
  void AddRecipe(int id) { _recipeList.push_back(id); }
  // Takes it out of the queue.
  int GetNextRecipeID();

  int ProductCnt() const { return Count(_productsList); }
  int GetProductByIndex(int index) const { return ElementOr(_productsList, index); }
  void AddProduce(int id) { _productsList.push_back(id); }
  // Takes out the one that was finished last.
  int Gather();

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  int _unlockSlotCnt = 0;
  std::vector<int> _productsList;
  std::vector<int> _recipeList;
};

}  // namespace Tessel
