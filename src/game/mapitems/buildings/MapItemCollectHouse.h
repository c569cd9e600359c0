#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// The house of the collections, with a tip while one of them can be exchanged.
class MapItemCollectHouse : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  void AfterImportData() override;
  bool CheckTipShow(SceneTipType tipType) override;

 private:
  Ref<IMapItemEvent> _initEvent() override;
  void OnInit() override;
  bool FogChangeNotify() const override { return true; }
  void OnFogStageChange(MSpriteState state) override;
};

}  // namespace Tessel
