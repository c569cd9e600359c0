/*
 * Shows the outcome of a story choice and plays the opening of its reward box. OnShow loads the
 * row that ChooseIndex in the shared UI data points to and resets the nodes. The button calls
 * OpenBox, which builds a chain of named waits, and OnStep turns each name into what is shown or
 * granted, until the panel closes itself. OnHide clears WaitingChoose however the panel came to
 * close, so that the story is released.
 */
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Npc.h"
#include "game/staticdata/rows/StoryChoose.h"
#include "game/story/instructions/DialogueInstructions.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimActionBase.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

// The steps of opening the box, each with the wait before it.
constexpr char kShowBox[] = "animshow";
constexpr char kShowReward[] = "icon";
constexpr char kGrantReward[] = "fly";
constexpr char kShowOpenBox[] = "boxanim";
// Counted from the start, the box appears at 200 ms, the reward at 1000, the grant follows at 2200
// and the open box at 2300.
constexpr std::pair<const char*, int> kSteps[] = {
    {kShowBox, 200}, {kShowReward, 800}, {kGrantReward, 1200}, {kShowOpenBox, 100}};
constexpr float kRewardGrowSeconds = 0.2f;

// What came of an answer, and a box with its reward. The story goes on when this panel hides.
class ChooseDetailPanel : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _mask; }

  void OpenBox();
  void OnStep(const std::string& step, UIAnimLogic& anim);
  void ShowReward();
  void GrantReward();
  void SetRewardShown(bool shown);

  Handle<Node> _offset;
  Handle<Node> _mask;
  Handle<Node> _panel;
  Handle<Image> _halfImg;
  Handle<Text> _desc;
  Handle<Image> _rewardIcon;
  Handle<Text> _rewardCnt;
  Handle<Node> _openBtn;
  Handle<Node> _box;
  Handle<Node> _closeIcon;
  Handle<Node> _openIcon;
  Handle<Node> _openAnim;

  // Set only by OnShow. The steps use it without a check, because OpenBox starts them only when it
  // is not null.
  Ref<StoryChoose> _choose;
  Ref<UIAnimLogic> _opening;
};

// The class sits in an unnamed namespace, so other files reach the panel through the id registered
// here.
const PanelRegistration<ChooseDetailPanel> kRegistration(UIPanel::ChooseDetail);

void ChooseDetailPanel::OnInit() {
  Bind(_offset, "Offset");
  Bind(_mask, "Mask");
  // Parents are bound first: the panel is looked up below _offset, and its icon and text below
  // _panel.
  Bind(_panel, _offset, "panel");
  Bind(_halfImg, _panel, "icon");
  Bind(_desc, _panel, "desc");
  Bind(_rewardIcon, "IconImg");
  Bind(_rewardCnt, "IconCnt");
  Bind(_openBtn, "openBtn");
  Bind(_box, "box");
  Bind(_closeIcon, "closeIcon");
  Bind(_openIcon, "openIcon");
  Bind(_openAnim, "openAnim");
  BindButton("openBtn", {this, &ChooseDetailPanel::OpenBox});
}

void ChooseDetailPanel::OnShow() {
  _choose = StaticDataFactory::findStoryChoose(GameManager::GetUIDataModule().ChooseIndex);
  if (!_choose) return CloseSelf();

  // Undoes what an earlier opening left behind, since OpenBox hides these three and the steps
  // change the others.
  for (const Handle<Node>& node : {_openBtn, _closeIcon, _panel}) node->SetActive(true);
  for (const Handle<Node>& node : {_openIcon, _openAnim, _box}) node->SetActive(false);
  SetRewardShown(false);

  const Ref<Npc> npc = StaticDataFactory::findNpc(_choose->getHalfImg());
  GameManager::SetUISprite(IconEx::GetIconPathByIconId(npc ? npc->getStoryPic() : 0), _halfImg.Get());
  _desc->SetText(Localization::Get(_choose->getDesc()));
}

void ChooseDetailPanel::OnHide() {
  // The member is emptied before the stop, so a second hide finds no animation to stop.
  if (_opening) std::exchange(_opening, nullptr)->Stop();

  UIDataModule& ui = GameManager::GetUIDataModule();
  ui.ChooseIndex = InsShowChoosing::kNoAnswer;
  ui.WaitingChoose = false;
}

void ChooseDetailPanel::OpenBox() {
  if (!_choose) return;

  // The button goes too, so the box cannot be tapped open twice in one showing.
  for (const Handle<Node>& node : {_openBtn, _closeIcon, _panel}) node->SetActive(false);
  _opening = UICollection::AnimManager().AddAnim(*_rootObj, {this, &ChooseDetailPanel::OnStep});
  // The name is what OnStep receives, so a step added to kSteps also needs its branch there.
  for (const auto& [step, wait] : kSteps) _opening->AddAction(UIAnimAction::Wait, wait).SetName(step);
  _opening->Play();
  GameManager::PlaySoundByEnum(SoundID::Plot_treasure_open);
}

void ChooseDetailPanel::OnStep(const std::string& step, UIAnimLogic& /*anim*/) {
  if (step == kShowBox) {
    _openAnim->SetActive(true);
    _box->SetActive(true);
  } else if (step == kShowReward) {
    ShowReward();
  } else if (step == kGrantReward) {
    GrantReward();
  } else if (step == kShowOpenBox) {
    _openIcon->SetActive(true);
    _openAnim->SetActive(false);
  } else if (step == UIAnimLogic::Over) {
    CloseSelf();
    _openIcon->SetActive(false);
    GameManager::GetUIDataModule().WaitingChoose = false;
  }
}

void ChooseDetailPanel::ShowReward() {
  const SuperItem reward(_choose->getReward());
  SetRewardShown(true);
  GameManager::SetUISprite(reward.Icon(), _rewardIcon.Get());
  _rewardCnt->SetText(Format("x{0}", reward.Cnt()));

  // An earlier tween leaves the scale at 1, so it goes back to 0 to grow again. That takes 200 of
  // the 1200 ms before the grant.
  _rewardIcon->GetNode().SetLocalScale(Vec3(0));
  Tweens::Scale(_rewardIcon->GetNode(), 1.0f, kRewardGrowSeconds);
  GameManager::PlaySoundByEnum(SoundID::Plot_treasure);
}

void ChooseDetailPanel::GrantReward() {
  // Read from the same row as in ShowReward, so what is granted is what was shown. The award
  // starts at the place of the open box icon, which itself is switched on 100 ms later.
  const SuperItem reward(_choose->getReward());
  _box->SetActive(false);
  CommonHelper::StoryChooseAwards(reward.ID(), reward.Cnt(), _openIcon->Position());
  SetRewardShown(false);
}

void ChooseDetailPanel::SetRewardShown(bool shown) {
  _rewardIcon->GetNode().SetActive(shown);
  _rewardCnt->GetNode().SetActive(shown);
}

}  // namespace
}  // namespace Tessel
