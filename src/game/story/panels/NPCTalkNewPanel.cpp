/*
 * Runs the portrait dialogue as a chain of timed states. SetState stores a state with its
 * milliseconds, and when these run out OnFrameUpdate calls the method that begins the next one:
 * bars, portraits, text, then a wait that a tap ends. OnClick follows the row's next id back to
 * the text, or starts the way out when there is no such row. Flags in UIDataModule cut out parts
 * of the entrance and the exit. RefreshByTalk is the one place that changes the current row, and
 * it brings the heads and the speech bubble into step with it.
 */
#include "game/story/panels/NPCTalkNewPanel.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Npc.h"
#include "game/staticdata/rows/Talk.h"
#include "game/ui/widgets/TypewriterEffect.h"

namespace Tessel {
namespace {

const PanelRegistration<NPCTalkNewPanel> kRegistration(UIPanel::AVG);

constexpr int NPC_CNT = 4;
constexpr float DEFAULT_X = 320;
constexpr float kGap = -50;  // Between two portraits on one side.
// In seconds, and equal to kBarTime in milliseconds, so that the state ends together with the
// slide. Change the two together.
constexpr float BLACK_MOVE_TIME = 0.3f;
constexpr float kBarTravel = 314.2f;

// How long each state lasts.
constexpr int kBarTime = 300;
// Leaves room for the slowest head: a listener waits 350 ms and slides for 430, which makes 780.
constexpr int kNpcInTime = 800;
constexpr int kTextTime = 250;
// A little longer than the 0.3 s in which the heads fade and slide, so the new text starts after
// them.
constexpr int kChangeTime = 350;
constexpr int kNpcOutTime = 650;

constexpr float kBackInSeconds = 0.3f;
constexpr float kBackInDelay = 0.25f;
constexpr float kBackOutSeconds = 0.45f;

constexpr float kBounceSeconds = 0.3f;
constexpr Vec2 kArrowTop{-167.69f, 85.6f};
constexpr float kArrowBottom = 75.6f;
constexpr Vec3 kArrowStretched{0.85f, 1.15f, 1};
constexpr Vec3 kArrowSquashed{1.15f, 0.85f, 1};
constexpr float kShadowSmall = 0.67f;
constexpr float kShadowLarge = 1.15f;

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

// How far from the screen's side the outer portrait stands, and the one next to it.
float OuterX(const Ref<Npc>& outer) {
  return DEFAULT_X - (outer ? outer->getCenterOffset() : 0);
}

// The inner portrait stands half of both core widths further in than the outer one, less an
// overlap of 50. With core widths of 200 and 300 and no centre offsets, that is 320 + 250 - 50 =
// 520, while the outer one is at 320.
float InnerX(const Npc& inner, const Npc& outer) {
  const float halfWidths = (inner.getCoreWidth() + outer.getCoreWidth()) * 0.5f;
  return DEFAULT_X + halfWidths + outer.getCenterOffset() + kGap - inner.getCenterOffset();
}

std::array<float, NPC_CNT> PlacesOf(const Talk& talk) {
  std::array<Ref<Npc>, NPC_CNT> npcs;
  for (int i = 0; i < NPC_CNT; ++i) npcs[i] = StaticDataFactory::findNpc(talk.getNPCS(i));

  // The right side uses the same formulas negated, with place 3 as the outer portrait and place 2
  // as the inner. An inner place needs both rows for its sum, so it has a fixed value for when one
  // is missing.
  return {OuterX(npcs[0]), npcs[1] && npcs[0] ? InnerX(*npcs[1], *npcs[0]) : DEFAULT_X + kGap,
          npcs[2] && npcs[3] ? -InnerX(*npcs[2], *npcs[3]) : kGap - DEFAULT_X, -OuterX(npcs[3])};
}

void SendBubbleEvent(int dataId, const std::string& tag) {
  // The broadcast carries only the id, so the tag has to be in UIDataModule before it goes out.
  UIData().TalkPaoPaoTag = tag;
  TesselGame::GetDataDispatcher().BroadcastData(dataId);
}

void PlaySpeakersAction(const Talk& talk) {
  const Ref<MSpriteInfo> speaker = MapHelper::GetSpriteInfoByTag(talk.getTag());
  const std::string& action = talk.getActName();
  // An action without an animation of its own is passed over, and the sprite keeps the state it is
  // in.
  if (speaker && !action.empty() && speaker->GetAniLength(action) > 0)
    speaker->SetBuildingState(action, /*force=*/false);
}

}  // namespace

void NPCTalkNewPanel::OnInit() {
  BindButton("Offset", {this, &NPCTalkNewPanel::OnClick});
  for (int i = 0; i < NPC_CNT; ++i) _headItems.emplace_back(*this, i);

  Bind(_contentTxt, "TalkContentTxt");
  Bind(_backImg, "BackImg");
  Bind(_arrow, "ArrowImg");
  Bind(_shadow, "ShadowImg");
  Bind(_upBar, "UpBlackImg");
  Bind(_downBar, "DownBlackImg");
  _twEffect = _contentTxt->GetNode().AddComponent<TypewriterEffect>();
}

void NPCTalkNewPanel::OnShow() {
  for (NpcTalkHeadItem& head : _headItems) head.Clear();
  _backImg->SetAlpha(0);
  _upBar->SetActive(true);
  _downBar->SetActive(true);

  // Without the slide nothing here has to wait for the bars, so the portraits enter at once.
  if (UIData().NoMask || UIData().NoAnimMask) return NpcIn();
  BlackIn();
}

void NPCTalkNewPanel::SetState(NpcTalkState state, int time) {
  _curState = state;
  _stateTime = time;
}

void NPCTalkNewPanel::OnFrameUpdate(int64_t /*time*/, int delta) {
  _stateTime -= delta;
  if (_stateTime > 0) return;

  switch (_curState) {
    case NpcTalkState::BlackIn: return NpcIn();
    case NpcTalkState::NpcIn:
    case NpcTalkState::ChangeNpc: return StartLine();
    // The arrow comes after the fixed kTextTime, not when the typewriter reports an end, so how
    // long the line is makes no difference to when a tap counts.
    case NpcTalkState::TextEffect: _curState = NpcTalkState::WaitClick; return ShowArrow();
    case NpcTalkState::NpcOut: return BlackOut();
    case NpcTalkState::BlackOut: return Close();
    case NpcTalkState::None:
    case NpcTalkState::WaitClick: return;
  }
}

void NPCTalkNewPanel::BlackIn() {
  SetState(NpcTalkState::BlackIn, kBarTime);
  SlideBars(kBarTravel, 0);
}

void NPCTalkNewPanel::NpcIn() {
  // This has to come before the entrance, since the heads slide to the position, and in the role,
  // that Refresh gives them.
  RefreshByTalk(StaticDataFactory::findTalk(UIData().StartAVGConversationID), /*first=*/true);
  if (UIData().NoFadeInAnim) return StartLine();

  SetState(NpcTalkState::NpcIn, kNpcInTime);
  for (NpcTalkHeadItem& head : _headItems) head.ShowNpcInAnim();
  _contentTxt->GetNode().SetActive(false);
  _backImg->SetAlpha(0);
  UiTweens::Fade(*_backImg, 1, kBackInSeconds).SetDelay(kBackInDelay);
  HideArrow();
}

void NPCTalkNewPanel::StartLine() {
  SetState(NpcTalkState::TextEffect, kTextTime);
  HideArrow();
  // The state is already set, so even without a row the panel reaches WaitClick, and a tap can end
  // it.
  if (!_curTalk) return;

  _contentTxt->GetNode().SetActive(true);
  _twEffect->WordByWord(Localization::Get(_curTalk->getContent()));
  _contentTxt->SetText("");
}

void NPCTalkNewPanel::OnClick() {
  // Taps during an entrance, a change or an exit are dropped, so a line cannot be skipped before
  // its arrow shows.
  if (_curState != NpcTalkState::WaitClick) return;

  const Ref<Talk> talk = _curTalk;
  if (const Ref<Talk> next = talk ? StaticDataFactory::findTalk(talk->getNextId()) : nullptr) {
    RefreshByTalk(next, /*first=*/false);
    return SetState(NpcTalkState::ChangeNpc, kChangeTime);
  }

  NpcOut();
  // Between two lines RefreshByTalk hides the old bubble. After the last line nothing calls it, so
  // the bubble is hidden here.
  if (talk && !talk->getTag().empty()) SendBubbleEvent(GameEvents::EVENT_OPERA_TALK_BUBBLE_HIDE, talk->getTag());
}

void NPCTalkNewPanel::NpcOut() {
  if (UIData().NoFadeOutAnim) return BlackOut();

  SetState(NpcTalkState::NpcOut, kNpcOutTime);
  for (NpcTalkHeadItem& head : _headItems) head.ShowNpcOutAnim();
  _contentTxt->GetNode().SetActive(false);
  _twEffect->Finish();
  _backImg->SetAlpha(1);
  UiTweens::Fade(*_backImg, 0, kBackOutSeconds);
  HideArrow();
}

void NPCTalkNewPanel::BlackOut() {
  if (UIData().NoAnimMask) return Close();

  SetState(NpcTalkState::BlackOut, kBarTime);
  SlideBars(0, kBarTravel);
}

// A panel that stays open comes to rest, or it would end the next dialogue too.
void NPCTalkNewPanel::Close() {
  _curState = NpcTalkState::None;
  UIData().ShowAVGConversation = false;
  if (!UIData().ContinueUI) CloseSelf(/*anim=*/false);
}

void NPCTalkNewPanel::RefreshByTalk(const Ref<Talk>& talk, bool first) {
  if (!talk) return Debug::LogError("对话不存在！！");

  // Copied before _curTalk is replaced, as the old bubble can only be hidden by its old tag.
  const std::string previousTag = _curTalk ? _curTalk->getTag() : "";
  _curTalk = talk;
  const std::array<float, NPC_CNT> places = PlacesOf(*talk);
  for (int i = 0; i < NPC_CNT; ++i) _headItems[i].Refresh(*talk, first, places[i]);

  // Two lines in a row with the same tag keep their bubble. The hide goes out before the show
  // because both use TalkPaoPaoTag, which must end up with the new tag.
  if (previousTag != talk->getTag()) SendBubbleEvent(GameEvents::EVENT_OPERA_TALK_BUBBLE_HIDE, previousTag);
  PlaySpeakersAction(*talk);
  SendBubbleEvent(GameEvents::EVENT_OPERA_TALK_BUBBLE_SHOW, talk->getTag());
}

// Both distances are outwards.
void NPCTalkNewPanel::SlideBars(float from, float to) {
  // Up is positive, so the lower bar takes the negated distance: sliding in runs from 314.2 and
  // -314.2 to 0.
  _upBar->GetRectTransform()->SetAnchoredPosition({0, from});
  _downBar->GetRectTransform()->SetAnchoredPosition({0, -from});
  Tweens::AnchoredMoveY(*_upBar, to, BLACK_MOVE_TIME);
  Tweens::AnchoredMoveY(*_downBar, -to, BLACK_MOVE_TIME);
}

void NPCTalkNewPanel::ShowArrow() {
  // Ends any bounce that still runs, or two endless loops would pull at the same node.
  HideArrow();
  _arrow->SetActive(true);
  _arrow->SetLocalScale(kArrowStretched);
  _arrow->GetRectTransform()->SetAnchoredPosition(kArrowTop);
  // All three loops take 0.3 s each way and so stay in step: the arrow is squashed at its lowest
  // point, just when the shadow is largest.
  Tweens::Scale(*_arrow, kArrowSquashed, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
  Tweens::AnchoredMoveY(*_arrow, kArrowBottom, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);

  _shadow->SetActive(true);
  _shadow->SetLocalScale(Vec3(kShadowSmall));
  Tweens::Scale(*_shadow, kShadowLarge, kBounceSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void NPCTalkNewPanel::HideArrow() {
  for (const Handle<Node>& part : {_arrow, _shadow}) {
    // The bounce loops have no end of their own, and hiding a node is not relied on to stop them.
    Tweens::Kill(*part);
    part->SetActive(false);
  }
}

}  // namespace Tessel
