/*
 * Fills a full-screen page with one mission: its picture, texts, rewards and conditions. The
 * condition rows are made on the first refresh that needs them and kept, so later missions reuse
 * them, and slots for which a mission has nothing are hidden rather than removed. RefreshName
 * stands apart so that the title can be renewed alone.
 */
#include "game/missions/panels/MissionDetailItemLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/inventory/items/SuperItem.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/panels/MissionConditionItemLogic.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Mission.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<MissionDetailItemLogic> kRegistration(UIItem::MissionDetailItem);

}  // namespace

void MissionDetailItemLogic::OnInit() {
  Bind(_conditionGrid, "MissionCondationGrid");
  Bind(_descLbl, "DescLbl");
  Bind(_iconImg, "IconImg");
  Bind(_nameLbl, "MissionName");
  // The nodes are numbered from 1: slot 0 takes RewardIcon1 and RewardLbl1.
  for (int i = 0; i < Count(_rewards); ++i) {
    Bind(_rewards[i].icon, "RewardIcon" + ToText(i + 1));
    Bind(_rewards[i].label, "RewardLbl" + ToText(i + 1));
  }
}

void MissionDetailItemLogic::RefreshUI(const Ref<BaseMissionInfo>& mission) {
  // Comes before the null check, so a page without a mission is resized too.
  GetRectTransform().SetSize({ModuleConst::RealScreenWidth, ModuleConst::RealScreenHeight});
  SetActive(static_cast<bool>(mission));
  if (!mission) return;

  GameManager::SetUISprite(mission->NpcPic(), _iconImg.Get());
  RefreshRewards(*mission);
  _descLbl->SetText(Localization::Get(mission->MissionStaticData()->getMissionDesc()));

  // Starts anew on each refresh and runs through the rows in order, so that at most one arrow
  // appears on the page.
  bool hasShowArrow = false;
  for (int i = 0; i < Count(_condationLogics); ++i) {
    Handle<MissionConditionItemLogic>& row = _condationLogics[i];
    if (!row)
      row = UICollection::GetIns().GetItem<MissionConditionItemLogic>(UIItem::MissionConditionItem, _conditionGrid);
    row->RefreshUI(mission, i, hasShowArrow);
  }
  RefreshName(*mission);
}

void MissionDetailItemLogic::RefreshName(const BaseMissionInfo& mission) {
  _nameLbl->SetText(mission.Name());
}

void MissionDetailItemLogic::RefreshRewards(const BaseMissionInfo& mission) {
  for (int i = 0; i < Count(_rewards); ++i) {
    const Ref<SuperItem> reward = mission.GetRewardByIndex(i);
    // With one reward, the second icon and label are hidden.
    UIEx::SetActiveEx(_rewards[i].icon, static_cast<bool>(reward));
    UIEx::SetActiveEx(_rewards[i].label, static_cast<bool>(reward));
    if (!reward) continue;

    GameManager::SetUISprite(reward->Icon(), _rewards[i].icon.Get());
    _rewards[i].label->SetText(ToText(reward->Cnt()));
  }
}

}  // namespace Tessel
