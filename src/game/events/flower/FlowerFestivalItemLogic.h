#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class FlowerFestivalItemMissionInfo;

// The row of one festival mission.
class FlowerFestivalItemLogic : public BaseUIItem {
 public:
  // A mission that has just been completed sends its points flying to `pointTarget`, and is claimed.
  void RefreshUI(const Ref<FlowerFestivalItemMissionInfo>& mission, const Handle<Node>& pointTarget);
  void UpdateCount(const std::string& countStr);

 private:
  // The row as it looks before the mission is done, or after.
  struct Face {
    Handle<Node> root;
    Handle<Text> des;
    Handle<Image> icon;
    Handle<Text> count;
  };

  void OnInit() override;
  void BindFace(Face& face, std::string_view name);
  void PlayCompleteAnim();
  void PlayPointAnim(const Handle<Node>& pointTarget);
  void OnSearchBtnClick();

  Face _normal;
  Face _complete;
  Handle<Text> _pointDes;
  Handle<Text> _pointCount;
  Handle<Node> _searchBtn;
  Handle<Image> _completeIcon;
  Ref<FlowerFestivalItemMissionInfo> _missionInfo;
};

}  // namespace Tessel
