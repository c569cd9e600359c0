#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A house that provides regular workers for as long as it is on the loaded map.
class MapItemWorkerHouse : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  int WorkerCnt() const;
  void RefreshHouseUI() { RefreshTip(SceneTipType::HouseTip); }

  bool CheckTipShow(SceneTipType tipType) override;
  // Only while that many workers are idle.
  bool CanSell() const override;
  void AfterImportData() override;

 private:
  Ref<IMapItemEvent> _initEvent() override;
  void OnFirstAddToScene() override { MoveWorkersIn(); }
  void OnDisPose() override;
  void MoveWorkersIn();

  bool _hasWorkers = false;
};

}  // namespace Tessel
