/*
 * Loads the instruction's picture and counts down while it plays, then shows the question with its
 * answers and waits for a tap. OnShow takes the instruction from UIDataModule and starts a
 * countdown, which OnPictureLoaded replaces with the length of the picture's clip if there is one.
 * OnFrameUpdate runs the countdown, calls ShowAnswers when it ends, and looks for an answer that
 * has been marked as tapped. Pick passes that answer on through UIDataModule::ChooseIndex and
 * opens the detail panel.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/Localization.h"
#include "game/story/StoryMoudle.h"
#include "game/story/instructions/DialogueInstructions.h"
#include "game/story/panels/SelectItemLogic.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr char kPictureFolder[] = "Prefab/Choose/";
// For a picture that does not move, or does not come.
constexpr int kLongestIntroTime = 5000;

// A story's choice: a moving picture leads up to the question, and then the four answers show.
class ChoosePanel : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _mask; }

  void OnPictureLoaded(const CallBackParms& loaded);
  void ShowAnswers();
  void Pick(int answer);

  Handle<Node> _offset;
  Handle<Node> _mask;
  Handle<Node> _grid;
  Handle<Node> _icon;
  Handle<Text> _desc;
  Handle<Image> _backImg;
  std::array<Handle<SelectItemLogic>, InsShowChoosing::kAnswerCount> _selectItemArr;

  Ref<InsShowChoosing> _chooseIns;
  int _clipLength = 0;  // Milliseconds until the answers show.
  bool _complete = false;
};

const PanelRegistration<ChoosePanel> kRegistration(UIPanel::Choose);

void ChoosePanel::OnInit() {
  Bind(_offset, "Offset");
  Bind(_mask, "Mask");
  Bind(_grid, _offset, "Grid");
  Bind(_icon, _offset, "Icon");
  Bind(_desc, _offset, "Desc");
  Bind(_backImg, _offset, "BackImg");
  for (auto& item : _selectItemArr) item = UIManager().GetItem<SelectItemLogic>(UIItem::SelectItem, _grid);
}

void ChoosePanel::OnShow() {
  UIDataModule& ui = GameManager::GetUIDataModule();
  // currInstruction may be empty or of another kind. Then there is nothing to ask, so
  // WaitingChoose is lowered and the panel closes.
  _chooseIns = ui.currInstruction.As<InsShowChoosing>();
  if (!_chooseIns) {
    Debug::LogError("数据有误");
    ui.WaitingChoose = false;
    return CloseSelf(/*anim=*/false);
  }

  // The countdown begins before the picture has loaded, so a failed load delays the answers by 5
  // seconds at most.
  _clipLength = kLongestIntroTime;
  _complete = false;
  _grid->SetActive(false);
  _desc->GetNode().SetActive(false);
  _backImg->SetEnabled(!_chooseIns->HideBackGround);

  _icon->DestroyChildren();
  GameObjectManager::GetIns().LoadObject(ToLower(kPictureFolder + _chooseIns->IntroObjectName + ".prefab"),
                                         {this, &ChoosePanel::OnPictureLoaded}, {}, ResourceType::AssetType_prefab,
                                         _icon.Get(), ResConst::UseAllLocalRes);
  GameManager::PlaySoundByEnum(SoundID::Plot_interface_open);
}

void ChoosePanel::OnPictureLoaded(const CallBackParms& loaded) {
  const Handle<Node> picture = loaded.Instantiate(_icon.Get());
  if (!picture) return;

  picture->SetLocalPosition(Vec3(0));
  picture->SetLocalScale(Vec3(1));
  const Handle<Animator> animator = picture->GetComponentInChildren<Animator>();
  // Length() is in seconds. A clip of 2.5 s that arrives 400 ms after opening changes the
  // countdown from 4600 to 2500, so the clip gets its full time. If the answers already show, the
  // new value has no effect, because _complete is set.
  if (animator && animator->CurrentClip()) _clipLength = ToInt(animator->CurrentClip()->Length() * 1000);
}

void ChoosePanel::OnFrameUpdate(int64_t /*time*/, int delta) {
  _clipLength -= delta;
  // The countdown goes on below zero, and _complete keeps the answers from being set up again in
  // every later frame.
  if (_clipLength < 1 && !_complete) ShowAnswers();

  for (const Handle<SelectItemLogic>& item : _selectItemArr) {
    // Reading the mark also clears it, so one tap is picked once.
    if (std::exchange(item->IsSelect, false)) Pick(item->Index());
  }
}

void ChoosePanel::ShowAnswers() {
  _complete = true;
  _grid->SetActive(true);
  _desc->GetNode().SetActive(true);
  _desc->SetText(Localization::Get(_chooseIns->ExpressResId));
  for (int i = 0; i < InsShowChoosing::kAnswerCount; ++i) _selectItemArr[i]->RefreshUI(_chooseIns->SelTextIds[i]);
  // _chooseIns still holds the instruction after this, and the answers on screen no longer depend
  // on currInstruction.
  GameManager::GetUIDataModule().currInstruction = nullptr;
}

void ChoosePanel::Pick(int answer) {
  // This is the StoryChoose id that RefreshUI was given, not a position from 0 to 3.
  GameManager::GetUIDataModule().ChooseIndex = answer;
  UIManager().OpenUI(UIPanel::ChooseDetail, /*anim=*/true);
  CloseSelf(/*anim=*/false);
  BI::Instance().TraceEvent(BIEvent::kStorychoose,
                            {{BIKey::kStoryId, StoryMoudle::Get().StoryID()}, {BIKey::kSelectionId, answer}});
}

}  // namespace
}  // namespace Tessel
