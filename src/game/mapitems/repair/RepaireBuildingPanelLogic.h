#pragma once

#include "game/ui/BaseUIPanel.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace Tessel {

class BuildingMissionInfo;
class CondationItemLogic;
class MapItemRepaireBuilding;

// Shows what the next stage of the clicked building needs, and starts its repair.
class RepaireBuildingPanelLogic : public BaseUIPanel {
 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnInAnim() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _rootObj; }

  void RefreshUI();
  void RefreshBuildingAnim();
  void Refresh3DBuildingAnim();
  void ClearBuildingAnim();
  void PreloadSuccessor() const;
  CondationItemLogic& GetItemLogic(int index);
  void OnRepairClick();
  void AfterRepair(BuildingMissionInfo& mission);
  void HintLockedCondition(int conditionCount);

  Ref<MapItemRepaireBuilding> _mrb;
  std::vector<Handle<CondationItemLogic>> _condationLogics;
  // From the confirmation until the next show: the panel stays as it is while it closes.
  bool _isRepairing = false;

  Handle<Node> _offset;
  Handle<Node> _buildingRoot;
  Handle<RawImage> _buildingRaw;
  Handle<Image> _expImg;
  Handle<Node> _conGrid;
  Handle<Text> _expLbl;
  Handle<Text> _nameLbl;
  Handle<Text> _stageLbl;
  Handle<Node> _repairBtn;
  Handle<Text> _repairLbl;
};

}  // namespace Tessel
