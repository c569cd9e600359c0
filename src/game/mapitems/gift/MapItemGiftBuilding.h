#pragma once

#include "game/production/recipes/MapItemRecipeBuilding.h"

namespace Tessel {

class SuperItem;

// A building that makes one gift at a time. Its durability is the gifts left; after the last, another item takes its
// place.
class MapItemGiftBuilding : public MapItemRecipeBuilding {
 public:
  using MapItemRecipeBuilding::MapItemRecipeBuilding;

  void StartProduct(bool save);
  // Does nothing unless a gift waits.
  void Gather();
  void RefreshProductUI();
  void RefreshDetailUI();

  // The first product of its recipe.
  Ref<SuperItem> Gift() const;
  bool IsForeverProduce() const;
  // What takes its place. The sprite id is 0 until the last gift is gathered.
  MSpriteType NextType() const;
  int NextID() const;
  int NextUID() const { return _nextUID; }

  void AfterImportData() override;
  bool SetState(MapItemState state) override;
  bool CheckTipShow(SceneTipType tipType) override;

 protected:
  Ref<IMapItemEvent> _initEvent() override;
  void OnInit() override;
  // It stays on the map until its last gift has been gathered.
  void OnDurabilityChange() override {}
  void OnStartRecipe() override { SetState(MapItemState::Gift_Product); }
  void OnEndRecipe() override;
  virtual void ShowNextID();

 private:
  void FinishGift();
  void FlyGift();

  int _nextUID = 0;
};

}  // namespace Tessel
