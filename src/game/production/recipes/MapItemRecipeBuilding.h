#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class MapItemDataRecipe;
class RecipePlus;

// A building that runs recipes on server time, in equal stages. Its kind decides what the end of a stage brings, and
// whether to re-arm the timer after loading.
class MapItemRecipeBuilding : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  // Starts the recipe, or its next stage. An unknown one is a logged error and changes nothing.
  void StartRecipe(int recipeID);
  // Leaves the timer as it is.
  void SetCurRecipe(int recipeID);
  Ref<RecipePlus> CurRecipe() const { return _curRecipePlus; }
  // The second of server time at which the stage ends.
  int64_t NextStamp() const;
  // Arms the timer for that stamp.
  void RefreshTask();

  int ViewRecipeCnt() const;
  Ref<RecipePlus> GetRecipeByIndex(int index) const;

  virtual int TimeStages() const { return 1; }
  // The price of finishing now.
  virtual int DiamondSpeedCnt() const;
  // Seconds; negative when overdue.
  virtual int LeftTime() const;
  virtual bool ProduceBeginLog() const { return true; }
  // What the timer calls.
  virtual void EndRecipe() { OnEndRecipe(); }
  virtual void OnStartRecipe() {}
  virtual void OnEndRecipe() {}

  void AfterImportData() override;

 protected:
  void OnInitData() override;

  void StopTask();
  void TraceCollect(const RecipePlus& recipe) const;
  static void TraceSpeedUp();

  Ref<RecipePlus> _curRecipePlus;
  Ref<MapItemDataRecipe> _recipeData;
};

}  // namespace Tessel
