#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class MapItemDataPoultryYard;
class SuperItem;

// The yard that stores eggs until they are gathered, all at once. While it is empty, its state tells what the scene's
// birds are doing.
class MapItemPoultryYard : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  int ProductCnt() const;
  int ProductMax() const;
  bool IsFull() const { return ProductCnt() >= ProductMax(); }
  // False when it is full.
  bool AddProduct(const Ref<SuperItem>& item);
  void Gain();

  void RefreshState();
  void RefreshEgg();
  void RefreshGainUI() { RefreshTip(SceneTipType::PourtyYardGain); }
  void RefreshDetailUI() { RefreshTip(SceneTipType::PourtyYardDetail); }

  void AfterImportData() override;
  bool SetState(MapItemState state) override;
  bool CheckTipShow(SceneTipType tipType) override;
  bool CanStorage() const override { return ProductCnt() == 0 && MapItemBuilding::CanStorage(); }
  void OnNewHandHide() override { RefreshGainUI(); }
  void OnNewHandShow() override { RefreshGainUI(); }

 private:
  void OnInitData() override;
  Ref<IMapItemEvent> _initEvent() override;
  void OnSceneInit() override;
  void OnInit() override { RefreshState(); }
  bool FogChangeNotify() const override { return true; }
  void OnFogStageChange(MSpriteState /*state*/) override { RefreshGainUI(); }

  MapItemState StateOfBirds() const;

  Ref<MapItemDataPoultryYard> _poultryYardData;
};

}  // namespace Tessel
