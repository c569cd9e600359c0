/*
 * Plays a conversation in one bubble that moves from speaker to speaker. OnShow takes the
 * instruction out of UIDataModule and splits its text into lines, and ShowNext, called there and
 * by each tap, parses one line, sizes the bubble, finds the speaker and plays the opening bounce.
 * PlaceBubble runs again when a story NPC moves or the world's UI is dirty, so the bubble keeps to
 * its speaker. The end is signalled by lowering ShowConversation, not by closing the panel here.
 */
#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/GameText.h"
#include "game/story/StoryMoudle.h"
#include "game/story/instructions/DialogueInstructions.h"
#include "game/story/player/OperaEnv.h"
#include "game/story/player/StoryNpc.h"
#include "game/story/script/ConversationLine.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimActionBase.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr float MaxBackWidth = 440;
constexpr float MinBackHeight = 161.72f;
constexpr float DescTextWidth = 380;
constexpr float DescTextMinHeight = 30;

constexpr int kBounceStepTime = 150;
constexpr Vec3 kBounceStart{0.5f, 0.5f, 1};
// Each step is a target scale reached in kBounceStepTime, so the bubble goes from half size
// through a tall and then a wide shape to its true size in 450 ms.
constexpr Vec3 kBounceSteps[] = {{0.9375f, 1.1111112f, 1}, {1.030303f, 0.9722222f, 1}, {1, 1, 1}};

// A conversation as a speech bubble over whoever is talking, one line a tap. The lines come from the English column
// whatever the language, since that holds their markup.
class NPCTalkPanel : public BaseUIPanel {
 public:
  void OnLateFrame(int64_t /*time*/, int /*delta*/) override {
    if (GameWorld::GetIns().isDirty_UI()) PlaceBubble();
  }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override { _showIndex = 0; }

  void ShowNext();
  void FitBubble(const std::string& text);
  void PlaceBubble();
  void PlayOpenAnim();

  Handle<Node> _offset;
  Handle<Node> _bubble;
  Handle<Text> _desc;
  Handle<RectTransform> _leftPart;
  Handle<RectTransform> _rightPart;

  std::vector<std::string> _talks;
  int _showIndex = 0;
  Ref<StoryNpc> _curNpc;
  Ref<UIAnimLogic> _openAnim;
};

const PanelRegistration<NPCTalkPanel> kRegistration(UIPanel::Conversation);

void NPCTalkPanel::OnInit() {
  Bind(_offset, "Offset");
  Bind(_bubble, "TalkBackImg");
  Bind(_desc, "Desc");
  Bind(_leftPart, "LeftPart");
  Bind(_rightPart, "RightPart");
  _rootObj->GetComponent<Button>()->onClick.Add({this, &NPCTalkPanel::ShowNext});
}

void NPCTalkPanel::OnShow() {
  _showIndex = 0;
  RefreshWhileShown({GameEvents::EVENT_STORY_NPC_MOVE}, {this, &NPCTalkPanel::PlaceBubble});

  UIDataModule& ui = GameManager::GetUIDataModule();
  const Ref<InsShowConversation> instruction = ui.currInstruction.As<InsShowConversation>();
  if (!instruction) return;

  // The instruction is used up here. The local reference still holds it for the lookup below.
  ui.currInstruction = nullptr;
  const Ref<GameText> row = StaticDataFactory::findGameText(instruction->ConversationId);
  // A missing row gives an empty list, so ShowNext finds no line and ends the conversation at
  // once.
  _talks = row ? Split(row->getText_EN(), ConversationLine::kSeparator) : std::vector<std::string>();
  ShowNext();
}

void NPCTalkPanel::ShowNext() {
  const std::optional<ConversationLine> line = ConversationLine::Parse(ElementOr(_talks, _showIndex));
  // Running past the last line and meeting a line that Parse rejects both end the conversation.
  if (!line) {
    GameManager::GetUIDataModule().ShowConversation = false;
    return;
  }

  // Counted before the speaker is looked up, so that a line with an unknown speaker does not come
  // back and the next tap moves on.
  ++_showIndex;
  FitBubble(line->text);
  _curNpc = StoryMoudle::Get().Opera()->Player().findNpc(line->speaker);
  if (!_curNpc) return Debug::LogError("没找到对应的NPC，名字是 " + line->speaker);

  PlaceBubble();
  PlayOpenAnim();
}

void NPCTalkPanel::FitBubble(const std::string& text) {
  RectTransform& bubble = *_bubble->GetRectTransform();
  _desc->SetText(text);
  const float width = _desc->PreferredWidth();
  // The back is 60 wider than the text. A text 200 wide gives 260 by 161.72. From 380 on the width
  // stays at 440 and the height grows instead: a text 90 high gives 90 + 161.72 - 30 = 221.72.
  if (width < DescTextWidth) {
    bubble.SetSizeDelta({width + MaxBackWidth - DescTextWidth, MinBackHeight});
  } else {
    bubble.SetSizeDelta({MaxBackWidth, _desc->PreferredHeight() + MinBackHeight - DescTextMinHeight});
  }

  // The two halves have to meet in the middle, so they follow each change of width.
  for (const Handle<RectTransform>& half : {_leftPart, _rightPart}) half->SetWidth(bubble.SizeDelta().x / 2);
}

void NPCTalkPanel::PlaceBubble() {
  // A move event or a dirty frame can come while no speaker is set, and then the bubble stays
  // where it is.
  const Ref<MSpriteInfo> speaker = _curNpc ? _curNpc->Info() : nullptr;
  if (!speaker) return;

  const Vec3 top = MapUtils::MapWorldPos2UIPos(speaker->GetMaxPos(), _offset.Get());
  _bubble->SetLocalPosition({top.x, top.y, 0});
}

void NPCTalkPanel::PlayOpenAnim() {
  // A quick tap can come within the 450 ms, and the old bounce would go on scaling the same
  // bubble.
  if (_openAnim) _openAnim->Stop();

  _bubble->SetLocalScale(kBounceStart);
  _openAnim = UICollection::AnimManager().AddAnim(*_bubble);
  for (const Vec3& scale : kBounceSteps) {
    _openAnim->AddAction(UIAnimAction::ScaleV, kBounceStepTime).SetPara(UIAnimParaKey::TarScaleV, scale);
  }
  _openAnim->Play();
  GameManager::PlaySoundByEnum(SoundID::Plot_open);
}

}  // namespace
}  // namespace Tessel
