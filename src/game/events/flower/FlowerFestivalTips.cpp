/*
 * Fills and shows two tips, one listing a stage's rewards and one with the text on the final
 * reward, each of which hides itself after three seconds. Both ways of showing set the content
 * first and then end in Show, which keeps the order of activation, layout, animation and timer.
 * The tips share one node for hiding, while each has its own timer.
 */
#include "game/events/flower/FlowerFestivalTips.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/events/flower/FlowerFestivalInfo.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

constexpr float kTipSeconds = 3;

const ItemRegistration<FlowerFestivalTipsItemLogic> kRegistration(UIItem::FlowerFestivalTipsItem);

}  // namespace

void FlowerFestivalTipsItemLogic::OnInit() {
  Bind(_iconImg, "Icon");
  Bind(_countTxt, "Text");
}

void FlowerFestivalTipsItemLogic::RefreshUI(const SuperItem& reward) {
  GameManager::SetUISprite(reward.Icon(), _iconImg.Get());
  _countTxt->SetText(ToText(reward.RealCnt()));
}

FlowerFestivalTips::FlowerFestivalTips(const UIView& panel)
    : _rewardTips{panel.GetUIGameObject("BottomFrame/RewardTips")},
      _rightTips{panel.GetUIGameObject("RightReward/RightTips")},
      _hideTipsObj(panel.GetUIGameObject("HideTipsBtn")),
      _rewardTitle(panel.GetUIComponet<Text>("RewardTips/TipsWithBottomArrow/TitleBg/NameTxt")),
      _rightTipsTxt(panel.GetUIComponet<Text>("RightTips/DescTxt")) {
  _rewards.Init(UIItem::FlowerFestivalTipsItem, panel.GetUIGameObject("RewardTips/TipsWithBottomArrow/Content/Items"));
}

void FlowerFestivalTips::ShowRewardTips(const FlowerFestivalRewardItemVO& stage) {
  UpdateTipsTitle(stage.tipsTitle);
  _rewardTips.root->SetLocalPosition(stage.pos);
  _rewardTips.root->SetAsLastSibling();

  // Rewards with the same name, id and count get one row: two of Rose_12_5 show once, while
  // Rose_12_8 gets a row of its own.
  OrderedSet<std::string> listed;
  RemoveTipsContent();
  for (const Ref<SuperItem>& reward : stage.rewardList) {
    const bool isNew = listed.insert(Format("{0}_{1}_{2}", reward->Name(), reward->ID(), reward->Cnt())).second;
    if (isNew) _rewards.ShowNext().RefreshUI(*reward);
  }
  Show(_rewardTips);
}

void FlowerFestivalTips::UpdateTipsTitle(const std::string& title) {
  _rewardTitle->SetText(title);
}

void FlowerFestivalTips::RemoveTipsContent() {
  _rewards.HideAll();
}

void FlowerFestivalTips::ShowFinalTips() {
  _rightTipsTxt->SetText(FlowerFestivalInfo::FinalDes());
  Show(_rightTips);
}

void FlowerFestivalTips::HideAll() {
  Hide(_rewardTips);
  Hide(_rightTips);
}

void FlowerFestivalTips::Show(Tip& tip) {
  _hideTipsObj->SetActive(true);
  tip.root->SetActive(true);
  // The content has just changed, so the layout is brought up to date before the entrance
  // animation plays.
  Layout::RebuildNow(*tip.root);
  UIEx::ShowQTanIn(*tip.root);

  // A tip shown again gets its full time: shown at 0 s and again at 2 s, it goes at 5 s. The
  // captured reference stays good because both tips are members of this object.
  tip.timer.Kill();
  tip.timer = Tweens::After(this, kTipSeconds, {this, [this, &tip] { Hide(tip); }});
}

void FlowerFestivalTips::Hide(Tip& tip) {
  tip.timer.Kill();
  tip.root->SetActive(false);
  _hideTipsObj->SetActive(false);
}

}  // namespace Tessel
