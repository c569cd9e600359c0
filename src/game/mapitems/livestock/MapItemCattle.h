#pragma once

#include "game/production/animals/MapItemAnimal.h"

namespace Tessel {

// A farm animal that keeps its own products, up to a cap, and goes on producing while its map is not loaded.
class MapItemCattle : public MapItemAnimal {
 public:
  using MapItemAnimal::MapItemAnimal;

  void RefreshProductUI();

  void AfterImportData() override;
  bool SetState(MapItemState state) override;
  bool CheckTipShow(SceneTipType tipType) override;
  void OnProductChange() override;
  void OnProductCntChange() override;
  int StatusEffectFactor() const override { return 70; }
  void movingNotify(bool moved) override;

 protected:
  Ref<IMapItemEvent> _initEvent() override;
  void OnInitData() override;
  // One that the map file has put there starts with a full store.
  void OnSceneInit() override;
  // A spent animal stays until its last product has been gathered.
  void OnDurabilityChange() override {}
  void OnFogStageChange(MSpriteState state) override;

 private:
  int Period() const;
  bool HasRoomAndLife() const { return ProductCnt() < ProductMax() && Durability() > 0; }
  void RestartWithValidRecipe(int64_t now);
  void CatchUp(int64_t now);
  void CatchUpProducts(int64_t now);
};

// Livestock that does not walk.
class MapItemBeeHouse : public MapItemCattle {
 public:
  using MapItemCattle::MapItemCattle;

  void AfterImportData() override;
  bool HasAI() const override { return false; }
  int StatusEffectFactor() const override { return 90; }
};

}  // namespace Tessel
