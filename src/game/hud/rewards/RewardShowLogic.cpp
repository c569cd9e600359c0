/*
 * Runs the reward panel along a time line whose named waits come back to AfterBoxAnim as steps.
 * The rewards are read from UIDataModule, which has to be filled before the panel shows and to
 * keep the special ones until the chest is emptied. One set of cells serves both kinds, base
 * rewards first. With base rewards alone the end of the time line closes the panel; otherwise it
 * ends by offering the claim button, and the click starts a second time line that closes it.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/rewards/RewardShowItemLogic.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

// A pause of the panel's time line, in milliseconds, and the name that its end reports.
struct Beat {
  const char* name;
  int time;
};
// A beat takes effect when its time is up, not when it begins. AfterBoxAnim tells the beats apart
// by name, so the names have to differ.
constexpr Beat kShowChest{"box", 2600};
constexpr Beat kOpenChest{"boxeffect", 250};
constexpr Beat kEmptyChest{"afterbox", 100};
constexpr Beat kEndEffect{"afterboxeffect", 700};
constexpr Beat kOfferClaim{"showbtn", 1000};

constexpr int kBackdropFadeTime = 500;
constexpr int kCloseDelay = 1000;

// Presents rewards that have just been received. Base rewards go on to the HUD by themselves; special ones come out of
// a chest and wait to be claimed.
class RewardShowLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_panelRoot, "PanelRoot");
    Bind(_backImg, "BackImg");
    Bind(_grid, "RewardGroup");
    Bind(_box, "BoxAnim");
    Bind(_boxEffect, "Effect_ui_gemct");
    _claimBtn = BindButton("ClaimBtn", {this, &RewardShowLogic::OnClaimClick});
  }

  void OnShow() override {
    const UIDataModule& data = GameManager::GetUIDataModule();
    // Kept for the whole showing, since AfterBoxAnim decides by it whether the time line ends in
    // closing or in a claim.
    _hasSpecialReward = !data.SpecialRewards.empty();
    UIEx::SetActiveEx(_claimBtn, false);
    _box->SetActive(false);
    _boxEffect->SetActive(false);
    _backImg->SetColor(Color::White().WithAlpha(0));

    RefreshUI();
    // Without any reward RefreshUI has already closed the panel, so no time line may start.
    if (_hasSpecialReward || !data.BaseRewards.empty()) ShowAnim();
  }

  void OnHide() override {
    // Beats that are still to come would otherwise act on a hidden panel.
    if (_timeline) _timeline->Stop();
    // Reads and clears the flag in one step, so the lesson is queued for one hiding only.
    if (!std::exchange(NewHandManager::NeedShowLevelUp, false)) return;
    PopTaskManager::NewTask(PopTaskType::TaskNewHand, {.pint1 = PlantingLesson::kLevelUp.step,
                                                       .pint2 = PlantingLesson::kLevelUp.smallStep,
                                                       .obj1 = true,
                                                       .rightNow = true});
  }

  Handle<Node> AnimTran() const override { return _panelRoot; }

  void RefreshUI() {
    const UIDataModule& data = GameManager::GetUIDataModule();
    RefreshReward(data.BaseRewards);
    // With base rewards the chest waits for the kShowChest beat. Without them that beat is not
    // added, so the chest has to appear at once.
    if (!data.BaseRewards.empty()) return;
    if (_hasSpecialReward) return ShowChest();

    Debug::LogError("展示奖励信息的时候没有奖励信息！！");
    CloseRewardUI();
  }

  void RefreshReward(const std::vector<Ref<SuperItem>>& rewards) {
    // Cells are added but not removed. With five cells and three rewards, the last two get null
    // and switch themselves off.
    while (_itemLogics.size() < rewards.size()) {
      _itemLogics.push_back(UIManager().GetItem<RewardShowItemLogic>(UIItem::RewardShowItem, _grid));
    }
    for (int i = 0; i < Count(_itemLogics); ++i) _itemLogics[i]->RefreshUI(ElementOr(rewards, i));
    // The flights are worked out from the positions of the cells, so these have to be final before
    // an entrance starts.
    Layout::RebuildNow(*_grid);
  }

  // Spare cells still hold the rewards of an earlier showing.
  void PlayOnShownCells(void (RewardShowItemLogic::*animation)()) {
    for (const Handle<RewardShowItemLogic>& cell : _itemLogics) {
      if (cell->GetNode().IsActiveSelf()) ((*cell).*animation)();
    }
  }

  void ShowAnim() {
    // Attached to the backdrop because the Fade step below acts on it.
    _timeline = UICollection::AnimManager().AddAnim(_backImg->GetNode(), {this, &RewardShowLogic::AfterBoxAnim});
    if (!GameManager::GetUIDataModule().BaseRewards.empty()) {
      PlayOnShownCells(&RewardShowItemLogic::ShowAnim);
      AddBeat(kShowChest);
      GameManager::PlaySoundByEnum(SoundID::Order_reward1);
    }
    if (_hasSpecialReward) {
      _timeline->AddAction(UIAnimAction::Fade, kBackdropFadeTime).SetPara(UIAnimParaKey::TarAlpha, 1.0f);
      // After base rewards the chest shows at 2600 ms, the backdrop is in at 3100, the effect
      // starts at 3350, the rewards spring out at 3450, the effect ends at 4150 and the button
      // comes at 5150. Without base rewards each of these steps is 2600 ms earlier.
      for (const Beat& beat : {kOpenChest, kEmptyChest, kEndEffect, kOfferClaim}) AddBeat(beat);
    }
    _timeline->Play();
  }

  void AddBeat(const Beat& beat) { _timeline->AddAction(UIAnimAction::Wait, beat.time).SetName(beat.name); }

  void AfterBoxAnim(const std::string& name, UIAnimLogic& /*logic*/) {
    // With base rewards alone kShowChest serves as a mere wait for the flights, so its name must
    // not reach the chest steps below.
    if (!_hasSpecialReward) {
      if (name == UIAnimLogic::Over) CloseRewardUI();
      return;
    }
    if (name == kShowChest.name) ShowChest();
    if (name == kOpenChest.name) _boxEffect->SetActive(true);
    if (name == kEmptyChest.name) EmptyChest();
    if (name == kEndEffect.name) _boxEffect->SetActive(false);
    if (name == kOfferClaim.name) UIEx::SetActiveEx(_claimBtn, true);
  }

  void ShowChest() {
    _box->SetActive(true);
    GameManager::PlaySoundByEnum(SoundID::Order_reward_open);
  }

  void EmptyChest() {
    _box->SetActive(false);
    GameManager::PlaySoundByEnum(SoundID::Order_reward2);
    // Has to precede the animation, which goes by the cells that this call switches on. The base
    // rewards have landed long before, so their cells are free.
    RefreshReward(GameManager::GetUIDataModule().SpecialRewards);
    PlayOnShownCells(&RewardShowItemLogic::ShowSecondAnim);
  }

  void OnClaimClick() {
    AfterClick();
    // A second click would start the flights again.
    UIEx::SetActiveEx(_claimBtn, false);
  }

  void AfterClick() {
    PlayOnShownCells(&RewardShowItemLogic::ShowThirdAnim);
    // Replaces the finished time line, so that OnHide stops this one if the panel is hidden early.
    _timeline = UICollection::AnimManager().AddAnim(_backImg->GetNode(), {this, &RewardShowLogic::AfterClickAnim});
    // Longer than the 650 ms of the claim flight, so the rewards land before the panel closes.
    _timeline->AddAction(UIAnimAction::Wait, kCloseDelay);
    _timeline->Play();
  }

  void AfterClickAnim(const std::string& name, UIAnimLogic& /*logic*/) {
    if (name == UIAnimLogic::Over) CloseRewardUI();
  }

  // The panel's own ways to close lead here, so that the reward task ends with it.
  void CloseRewardUI() {
    CloseSelf();
    PopTaskManager::EndCurrent(PopTaskType::TaskReward);
  }

  Handle<Node> _panelRoot;
  Handle<Image> _backImg;
  Handle<Node> _grid;
  Handle<Button> _claimBtn;
  Handle<Node> _box;
  Handle<Node> _boxEffect;
  bool _hasSpecialReward = false;
  std::vector<Handle<RewardShowItemLogic>> _itemLogics;
  Ref<UIAnimLogic> _timeline;
};

const PanelRegistration<RewardShowLogic> kRegistration(UIPanel::RewardShow);

}  // namespace
}  // namespace Tessel
