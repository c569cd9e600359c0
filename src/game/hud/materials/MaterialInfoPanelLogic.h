#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

class MaterialItemLogic;
class MissionCondition;

// A bubble beside a mission's hint button that lists what a ruin in another scene needs, and offers to go there.
class MaterialInfoPanelLogic : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override { return &_backImg->GetNode(); }

  void PlaceBubble();
  void RefreshUIItem(int missionID);
  void AddCell(const Ref<MissionCondition>& condition);

  void OnItemClick(const MaterialItemLogic& cell);
  void OnGOClick();
  void OnCloseClick();
  static void OnTipCloseClick();
  void CloseWithMissions();

  Handle<RectTransform> _backImg;
  // The halves of the tail that points down, and of the one that points up.
  Handle<Node> _rImage;
  Handle<Node> _lImage;
  Handle<Node> _rImage1;
  Handle<Node> _lImage1;
  Handle<Text> _nameTxt;
  Handle<Text> _descTxt;
  Handle<Node> _materialGrid;
  std::vector<Handle<MaterialItemLogic>> _materialItemLogics;
  int _targetSceneId = 0;
};

}  // namespace Tessel
