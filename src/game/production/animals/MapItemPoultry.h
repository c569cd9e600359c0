#pragma once

#include "game/production/animals/MapItemAnimal.h"

namespace Tessel {

// A bird that lays each product into the scene's poultry yard, and waits with it while the yard is full.
class MapItemPoultry : public MapItemAnimal {
 public:
  using MapItemAnimal::MapItemAnimal;

  // For the catch-up after loading: whether a run has ended by then, and ending it.
  bool CheckCanProduct(int64_t serverTime) const { return canEat() && NextStamp() <= serverTime; }
  void TryProduct(int64_t serverTime);
  void RefreshFullUI() { RefreshTip(SceneTipType::PourtyYardFull); }

  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;
  bool SetState(MapItemState state) override;
  bool CheckTipShow(SceneTipType tipType) override;
  int StatusEffectFactor() const override { return 50; }
  // Its store is one product, so every run ends here.
  void WaitGather() override;

 private:
  Ref<IMapItemEvent> _initEvent() override;
  // A spent bird stays until it has laid.
  void OnDurabilityChange() override {}

  bool Lay();
};

}  // namespace Tessel
