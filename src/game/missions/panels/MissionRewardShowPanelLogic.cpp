#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/missions/panels/MissionRewardShowItemLogic.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

// Milliseconds: as long as a reward takes to land.
constexpr int kShowTime = 1300;

// Shows a mission's rewards side by side, and closes when they have flown to the HUD.
class MissionRewardShowPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_offset, "Offset");
    Bind(_grid, _offset, "RewardGroup");
  }

  void OnShow() override {
    const std::vector<Ref<SuperItem>>& rewards = GameManager::GetUIDataModule().MissionRewards;
    if (rewards.empty()) {
      Debug::Log("展示奖励信息的时候没有奖励信息！！");
      return CloseSelf(/*anim=*/false);
    }

    RefreshReward(rewards);
    const auto anim = UICollection::AnimManager().AddAnim(
        *Root(), {this, [this](const std::string&, UIAnimLogic&) { CloseSelf(/*anim=*/false); }});
    anim->AddAction(UIAnimAction::Wait, kShowTime);
    anim->Play();
  }

  void OnHide() override { PopTaskManager::EndCurrent(PopTaskType::MissionReward); }
  Handle<Node> AnimTran() const override { return _offset; }

  void RefreshReward(const std::vector<Ref<SuperItem>>& rewards) {
    while (_itemLogics.size() < rewards.size()) {
      _itemLogics.push_back(UIManager().GetItem<MissionRewardShowItemLogic>(UIItem::MissionRewardShowItem, _grid));
    }

    // Each flight is aimed from its cell, so the cells are laid out first.
    for (size_t i = 0; i < _itemLogics.size(); ++i) _itemLogics[i]->Root()->SetActive(i < rewards.size());
    Layout::RebuildNow(*_grid);
    for (size_t i = 0; i < rewards.size(); ++i) _itemLogics[i]->RefreshUI(rewards[i]);
  }

  Handle<Node> _offset;
  Handle<Node> _grid;
  std::vector<Handle<MissionRewardShowItemLogic>> _itemLogics;
};

const PanelRegistration<MissionRewardShowPanelLogic> kRegistration(UIPanel::MissionRewardShow);

}  // namespace
}  // namespace Tessel
