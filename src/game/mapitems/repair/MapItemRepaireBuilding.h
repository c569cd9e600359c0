#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class BuildingMissionInfo;
class MapItemDataRepairBuilding;

enum class RepairState { None, WaitUIClose, PlayAnim };

// One stage of a building that the player restores. The stage's mission says what it costs and what takes its place.
class MapItemRepaireBuilding : public MapItemBuilding {
 public:
  // What the mission's first map-item reward names.
  struct Successor {
    MSpriteType type = MSpriteType::None;
    int id = 0;

    bool IsMapItem() const { return type == MSpriteType::MapRes || type == MSpriteType::Building; }
    bool HasRow() const;
  };

  explicit MapItemRepaireBuilding(int id);

  // The n-th copy of a building has the n-th mission of its row, or else the first.
  Ref<BuildingMissionInfo> CurBuildingMission() const;
  int Index() const;
  void SetIndex(int index);
  Successor GetSuccessor() const;
  bool CanRepair() const;
  RepairState CurRepairState() const { return _repairState; }
  // The repair has been saved: the animation follows, and then the swap.
  void AfterRepair(int newBuildingUID);

  void AfterImportData() override { RefreshBuildingTip(); }
  void OnNewHandHide() override { RefreshBuildingTip(); }
  void onFrameUpdate(int64_t currentTime, int delta) override;
  bool CheckTipShow(SceneTipType tipType) override;

 private:
  Ref<IMapItemEvent> _initEvent() override;
  void OnInitData() override;
  void OnInit() override;
  void OnFirstAddToScene() override { RefreshBuildingTip(); }
  void OnDisPose() override;
  bool FogChangeNotify() const override { return true; }
  void OnFogStageChange(MSpriteState state) override;

  void RefreshBuildingTip();
  void PlayRepairAnim();
  void AfterRepairAnim();
  void ShowSuccessor(Successor successor);
  void SendBroadCast() const;
  void TraceRepair() const;

  RepairState _repairState = RepairState::None;
  int _repairLeftTime = 0;  // Milliseconds.
  int _newBuildingUID = 0;
  Ref<MapItemDataRepairBuilding> _repairData;
  std::vector<Ref<BuildingMissionInfo>> _buildingMissions;
  bool _needRefreshTip = false;
  int _needRefreshTipLeft = 0;  // Frames.
};

}  // namespace Tessel
