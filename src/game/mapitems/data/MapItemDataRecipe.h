// The record of a building that works by recipe, and those of fields and animals. Stamps are seconds of server time.
#pragma once

#include "game/mapitems/data/MapItemDataBuilding.h"

namespace Tessel {

class MapItemDataRecipe : public MapItemDataBuilding {
 public:
  using MapItemDataBuilding::MapItemDataBuilding;

  int CurRecipeID() const { return _curRecipeID; }
  void SetCurRecipe(int id) { _curRecipeID = id; }
  int64_t NextStamp() const { return _nextStamp; }
  void SetNextStamp(int64_t stamp) { _nextStamp = stamp; }
  // Negative once the stamp has passed.
  int64_t LeftTime() const;
  virtual void OnEndRecipe() {}

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  int64_t _nextStamp = 0;
  int _curRecipeID = 0;
};

class MapItemDataPlant : public MapItemDataRecipe {
 public:
  using MapItemDataRecipe::MapItemDataRecipe;

  // The step of growth.
  int RecipeIndex() const { return _recipeIndex; }
  void SetRecipeIndex(int index) { _recipeIndex = index; }
  int CurCropID() const { return _curCropID; }
  void SetCurCropID(int id) { _curCropID = id; }
  // When the crop is ripe.
  int64_t EndStamp() const { return _endStamp; }
  void SetEndStamp(int64_t stamp) { _endStamp = stamp; }

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  int _recipeIndex = 0;
  int _curCropID = 0;
  int64_t _endStamp = 0;
};

class MapItemDataAnimal : public MapItemDataRecipe {
 public:
  using MapItemDataRecipe::MapItemDataRecipe;

  // Not saved.
  int ProductMax() const { return _productMax; }
  void SetProductMax(int max) { _productMax = max; }
  int ProductCnt() const { return _productCnt; }
  void AddProduct(int count) { _productCnt = std::min(_productCnt + count, _productMax); }
  void SubProduct(int count) { _productCnt = std::max(_productCnt - count, 0); }

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  int _productCnt = 0;
  int _productMax = 1;
};

}  // namespace Tessel
