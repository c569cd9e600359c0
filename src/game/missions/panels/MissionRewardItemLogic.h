#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class BaseMissionInfo;
class SuperItem;

// One reward in a mission's row.
class MissionRewardItemLogic : public BaseUIItem {
 public:
  // Hides itself when the mission has no such reward.
  void RefreshUI(const BaseMissionInfo& missionInfo, int index);
  // A copy of the icon lines up with the mission's other rewards and then flies to the HUD.
  void ShowIconAnim();

  Handle<Node> MissionAnimRoot;

 private:
  void OnInit() override;

  Handle<Image> _iconImg;
  Handle<Text> _cntTxt;
  Ref<SuperItem> _reward;
  float _lineUpX = 0;
};

}  // namespace Tessel
