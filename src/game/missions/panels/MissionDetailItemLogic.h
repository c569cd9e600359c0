#pragma once

#include <array>

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class BaseMissionInfo;
class MissionConditionItemLogic;

// A screen-filling view of one mission: its character, story, conditions and first two rewards.
class MissionDetailItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<BaseMissionInfo>& mission);
  void RefreshName(const BaseMissionInfo& mission);

 private:
  struct RewardView {
    Handle<Image> icon;
    Handle<Text> label;
  };

  void OnInit() override;
  void RefreshRewards(const BaseMissionInfo& mission);

  Handle<Node> _conditionGrid;
  Handle<Text> _descLbl;
  Handle<Image> _iconImg;
  Handle<Text> _nameLbl;
  std::array<RewardView, 2> _rewards;
  std::array<Handle<MissionConditionItemLogic>, 3> _condationLogics;
};

}  // namespace Tessel
