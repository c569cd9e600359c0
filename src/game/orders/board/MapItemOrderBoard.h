#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// The order board on the map: a note for each order, a tick while one can be delivered, and the pigeon that takes it.
class MapItemOrderBoard : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  void RefreshOrderBoard();
  void RefreshOrderBoardpigeon();
  void RefreshBuildingTip() { RefreshTip(SceneTipType::BuildingOrder); }

  bool CheckTipShow(SceneTipType tipType) override;
  void AfterImportData() override;
  void OnNewHandHide() override;

 private:
  void OnInit() override;
  void OnFirstAddToScene() override;
  Ref<IMapItemEvent> _initEvent() override;

  bool _canCommitOrder = false;
};

}  // namespace Tessel
