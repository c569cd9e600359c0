/*
 * Shows one mission as a row that folds, unfolds and, once complete, pays out. RefreshUI binds the
 * row to a mission, fills its parts and sets a target height, which OnUpdate then approaches frame
 * by frame. Taps don't change the row directly: they alter the shared UI data or the mission and
 * broadcast a refresh, which comes back through RefreshUI. Claiming is a chain of animations, from
 * FadeClaimButton through SlideAway to Claim, and only the last completes the mission. While a
 * chain or a height change runs, IsBusy makes the row ignore taps.
 */
#include "game/missions/panels/MissionItemLogic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemSource.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/panels/MissionConditionItemLogic.h"
#include "game/missions/panels/MissionPanelLogic.h"
#include "game/missions/panels/MissionRewardItemLogic.h"
#include "game/resources/icons/IconEx.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ItemRegistration<MissionItemLogic> kRegistration(UIItem::MissionItem);

constexpr int kConditionSlots = 3;
constexpr int kRewardSlots = 4;

constexpr float kWidth = 1260;
// With one, two and more conditions.
constexpr float kUnfoldedHeights[] = {380, 540, 710};
// Every change of height takes this long, whatever the distance.
constexpr float kHeightMs = 180;
const Vec2 kDebugNameSize{950, 150};

const Vec3 kRestPosition{0, -108, 0};
const Vec3 kEnterPosition{0, -208, 0};
const Vec3 kRowAbovePosition{0, 114, 0};
// Further left than the row is wide (1300 against 1260), so a claimed row slides by more than its
// full width.
const Vec3 kClaimedPosition{-1300, -108, 0};
constexpr int kMoveMs = 300;
constexpr int kButtonFadeMs = 200;
constexpr float kEnterGapSeconds = 0.05f;

// Only ever adds cells. A row bound to another mission keeps those it has, and their own RefreshUI
// hides the ones not needed.
template <class Cell>
void FillUp(std::vector<Handle<Cell>>& cells, int count, UIItem item, const Handle<Node>& parent) {
  while (Count(cells) < count) cells.push_back(UICollection::GetIns().GetItem<Cell>(item, parent));
}

// The listener holds its own copy of onOver and calls it only for the Over event, so the callback
// may outlive the caller's scope.
Ref<UIAnimLogic> NewAnim(Node& node, const Action& onOver = {}) {
  const UIAnimLogic::Listener listener([onOver](const std::string& name, UIAnimLogic&) {
    if (name == UIAnimLogic::Over) onOver();
  });
  return UICollection::AnimManager().AddAnim(node, listener);
}

UIAnimActionBase& AddMove(UIAnimLogic& anim, Vec3 from, Vec3 to) {
  return anim.AddAction(UIAnimAction::AnchorMove, kMoveMs)
      .SetPara(UIAnimParaKey::StartPos, from)
      .SetPara(UIAnimParaKey::TarPos, to)
      .SetEase(Ease::InCubic);
}

UIAnimActionBase& AddFadeOut(UIAnimLogic& anim, int time) {
  return anim.AddAction(UIAnimAction::Fade, time)
      .SetPara(UIAnimParaKey::StartAlpha, 1.0f)
      .SetPara(UIAnimParaKey::TarAlpha, 0.0f)
      .SetPara(UIAnimParaKey::CondtainChild, true)
      .SetEase(Ease::InCubic);
}

// Looks only at conditions that need materials. Those can become unmet again after completion,
// when the items are spent elsewhere; an unmet condition of another kind doesn't count here.
bool LacksMaterials(const BaseMissionInfo& mission) {
  return std::ranges::any_of(mission.AllCondation(),
                             [](const auto& action) { return action->Material() && !action->IsComplete(); });
}

// Undoes an earlier fade. A node without a group has no alpha to restore.
void MakeOpaque(Node& node) {
  const Handle<CanvasGroup> group = node.GetComponent<CanvasGroup>();
  if (group) group->SetAlpha(1);
}

}  // namespace

void MissionItemLogic::OnInit() {
  Bind(_movePart, "MovePart");
  Bind(_backImg, "BackImg");
  Bind(_sceneImg, "SceneImg");
  Bind(_iconBackImg, "IconBackImg");
  Bind(_iconImg, "IconImg");
  Bind(_pellowImg, "PellowImg");
  Bind(_missionNameLbl, "MissionNameLbl");
  Bind(_conditionGrid, "ConditionGrid");
  Bind(_normalConditionGrid, "NormalConditionGrid");
  Bind(_rewardGrid, "RewardGrid");
  Bind(_rewardPart, "RewardPart");
  Bind(_rewardArrow, _rewardPart, "Arrow");
  Bind(_claimBtn, _rewardPart, "ClaimBtn");
  Bind(_normalPart, "NormalPart");
  Bind(_newImg, _normalPart, "NewImg");
  Bind(_foldBtn, _normalPart, "FoldBtn");
  Bind(_foldImgUp, _normalPart, "FoldImgUp");
  Bind(_foldImgDown, _normalPart, "FoldImgDown");

  BindButton("ClaimBtn", {this, &MissionItemLogic::OnClaimClick});
  BindButton("FoldBtn", {this, &MissionItemLogic::OnMissionClick});
  BindButton("NormalPart", {this, &MissionItemLogic::OnMissionClick});
}

float MissionItemLogic::RefreshUI(const Ref<BaseMissionInfo>& mission, int index, bool anim, int curMissionUID) {
  // Stops a height change still under way, also when the row is left without a mission and returns
  // early.
  _needHeight = false;
  _index = index;
  _missionInfo = mission;
  if (!mission) return 0;

  // A claimed row ends up faded out and off to the left. Without these three resets, the next
  // mission bound to it would be invisible.
  MakeOpaque(_movePart->GetNode());
  MakeOpaque(*_claimBtn);
  _movePart->SetAnchoredPosition(kRestPosition);
  RefreshHeader();

  const bool isReceived = mission->State() == MissionState::Received;
  // Only a received mission unfolds. A complete one stays at the folded height even if it is the
  // current one.
  const bool isUnfolded = isReceived && mission->UniqueID() == curMissionUID;
  if (mission->IsOpen()) RefreshCard(/*isComplete=*/!isReceived);
  if (isReceived) RefreshConditionIcons();
  if (isUnfolded) RefreshConditionRows();
  RefreshRewards();

  const float unfoldedHeight =
      ElementOr(std::to_array(kUnfoldedHeights), mission->ConditionCnt() - 1, kUnfoldedHeights[2]);
  // Must precede RefreshParts, which reads _needHeight to decide whether the condition rows stay
  // visible during the motion. It also sets _oldHeight to the target, so the value returned below
  // is the final height, not the momentary one.
  ChangeHeight(isUnfolded ? unfoldedHeight : kFoldedHeight, anim);
  RefreshParts(isUnfolded);
  return _oldHeight;
}

void MissionItemLogic::RefreshHeader() {
  const BaseMissionInfo& mission = *_missionInfo;
  if (const Ref<Scene> scene = StaticDataFactory::findScene(mission.SceneID())) {
    const std::string icon = IconEx::GetIconPathByIconId(scene->getTaskIcon());
    // Without an icon path the row keeps the picture it had, and the error names the scene.
    if (icon.empty()) {
      Debug::LogError(Format("场景{0}的图标没有配置或配置的长度不是map_开头的", scene->getId()));
    } else {
      GameManager::SetUISprite(icon, _sceneImg.Get());
    }
  }
  GameManager::SetUISprite(mission.NpcPic(), _iconImg.Get());

  _missionNameLbl->SetText(mission.Name());
  if (!ModuleConst::UIDebugEnable) return;
  _missionNameLbl->SetText(Format("[id={0},scene={1},t={2}]\n{3}", mission.MissionID(), mission.SceneID(),
                                  ComUtils::Stamp2Str(mission.RecievedStamp()), mission.Name()));
  _missionNameLbl->GetRectTransform().SetSize(kDebugNameSize);
}

void MissionItemLogic::RefreshCard(bool isComplete) {
  GameManager::SetUISprite(isComplete ? "UI/task/task_kapiandi2" : "UI/common/common_kapiandi", _backImg.Get());
  GameManager::SetUISprite(isComplete ? "UI/common/common_dianfenge2" : "UI/common/common_dianfenge", _pellowImg.Get());
  GameManager::SetUISprite(isComplete ? "UI/task/task_npcdi" : "UI/task/task_npcdi2", _iconBackImg.Get());
}

void MissionItemLogic::RefreshConditionIcons() {
  FillUp(_iconLogics, kConditionSlots, UIItem::MissionConditionIconItem, _normalConditionGrid);
  bool areAllMet = true;
  for (int i = 0; i < kConditionSlots; ++i) areAllMet &= _iconLogics[i]->RefreshUI(*_missionInfo, i);
  // All conditions are met but the mission still counts as received, so the module is asked for
  // another refresh. Empty slots report true and don't hinder this.
  if (areAllMet) GameManager::GetMissionModule().NeedRefreshUI = true;
}

void MissionItemLogic::RefreshConditionRows() {
  FillUp(_condationLogics, kConditionSlots, UIItem::MissionConditionItem, _conditionGrid);
  bool hasShowArrow = false;
  for (int i = 0; i < kConditionSlots; ++i) _condationLogics[i]->RefreshUI(_missionInfo, i, hasShowArrow);

  // The blinking hint is for the early game: once this scene is unlocked, or if it isn't found,
  // the rows stay still.
  const Ref<PassData> pass = GameManager::GetSceneModule().FindPassById(kEarlyGameEndScene);
  if (!pass || !pass->Locked()) return;

  // A button can blink only while it is shown.
  _conditionGrid->SetActive(true);
  bool hasHint = false;
  // Every row is asked, even after one blinks, because the call also ends a row's old blink.
  // Passing hasHint on keeps the later ones from starting their own.
  for (const auto& row : _condationLogics) hasHint |= row->CheckNewHandHint(hasHint);
}

void MissionItemLogic::RefreshRewards() {
  FillUp(_rewardLogics, kRewardSlots, UIItem::MissionRewardItem, _rewardGrid);
  for (int i = 0; i < kRewardSlots; ++i) {
    _rewardLogics[i]->MissionAnimRoot = MissionAnimRoot;
    _rewardLogics[i]->RefreshUI(*_missionInfo, i);
  }
}

void MissionItemLogic::RefreshParts(bool isUnfolded) {
  const bool isReceived = _missionInfo->State() == MissionState::Received;
  const bool isComplete = _missionInfo->State() == MissionState::Complete;
  // While the row is folding, isUnfolded is already false but _needHeight is true, so the rows
  // stay visible until OnUpdate reaches the target.
  _conditionGrid->SetActive(isUnfolded || _needHeight);
  _normalConditionGrid->SetActive(isReceived && !isUnfolded);
  _rewardGrid->SetActive(isComplete || isUnfolded);
  _rewardPart->SetActive(isComplete);
  // The arrow sits inside the reward part, so it can be seen only on a complete mission, whatever
  // the assistant says.
  _rewardArrow->SetActive(
      AssistGuideManager::IsGuiding(AssistGuideState::ShowingRewardArrow, _missionInfo->MissionID()));
  _normalPart->SetActive(isReceived);
  _newImg->SetActive(_missionInfo->IsNew());
  _foldImgUp->SetActive(isUnfolded);
  _foldImgDown->SetActive(!isUnfolded);
}

void MissionItemLogic::ChangeHeight(float height, bool anim) {
  // Compared with the last target rather than the height on screen: a refresh that repeats the
  // target in mid-motion finds no change and jumps straight to it.
  _needHeight = anim && height != _oldHeight;
  _tarHeight = height;
  // Signed, so that folding gives a negative speed. From 230 to 540 it is 310 / 180, about 1.72
  // per millisecond.
  _speed = (height - _oldHeight) / kHeightMs;
  _oldHeight = height;
  if (!_needHeight) SetHeight(height);
}

void MissionItemLogic::SetHeight(float height) {
  CurHeight = height;
  GetRectTransform().SetSize({kWidth, height});
}

void MissionItemLogic::OnUpdate() {
  if (!_needHeight) return;

  const float height = GetRectTransform().Height();
  const float step = _speed * VirtualTime::Delta;
  // Moves on only while more than one step remains, so the row never overshoots. With 20 left and
  // a step of 27, it lands exactly on the target below. The absolute values make this work in both
  // directions.
  if (std::abs(_tarHeight - height) > std::abs(step)) return SetHeight(height + step);

  _needHeight = false;
  SetHeight(_tarHeight);
  // Hides the condition rows only now that the fold is over; RefreshParts had left them on.
  _conditionGrid->SetActive(_tarHeight != kFoldedHeight);
}

void MissionItemLogic::ShowMyInAnim(int n) {
  // Two moves at once would fight over the same position.
  if (_inAnim) _inAnim->Stop();
  _inAnim = NewAnim(_movePart->GetNode());
  // Rows start one after another: n = 0 at once, n = 2 after 0.1 seconds.
  AddMove(*_inAnim, kEnterPosition, kRestPosition).SetDelay(n * kEnterGapSeconds);
  _inAnim->Play();
}

void MissionItemLogic::ShowUpAnim() {
  // Blocks taps through IsBusy until the move is over. The part then stays in the place above
  // until RefreshUI puts it back at rest.
  _isShowAnim = true;
  if (_upAnim) _upAnim->Stop();
  _upAnim = NewAnim(_movePart->GetNode(), {this, [this] { _isShowAnim = false; }});
  AddMove(*_upAnim, kRestPosition, kRowAbovePosition);
  _upAnim->Play();
}

Handle<Node> MissionItemLogic::NewHandObj2() const {
  // The rows are never given back, so after the first unfolding this returns a node even while the
  // row is folded.
  return _condationLogics.empty() ? nullptr : _condationLogics.front()->NewHandObj();
}

Vec3 MissionItemLogic::NewHandPos1() const {
  return _foldBtn ? _foldBtn->Position() : Vec3(0);
}

Vec3 MissionItemLogic::NewHandPos2() const {
  const Handle<Node> target = NewHandObj2();
  return target ? target->Position() : Vec3(0);
}

// Takes in the panel's state as well as the row's own animations, so a busy panel blocks the taps
// of all its rows.
bool MissionItemLogic::IsBusy() const {
  return MissionPanelLogic::CurState() != MissionPanelState::Idle || _isShowRewardAnim || _isShowAnim || _needHeight;
}

// The catch-up may refresh the list and bind this row to another mission.
void MissionItemLogic::OnMissionClick() {
  if (IsBusy()) return;

  const Ref<BaseMissionInfo> mission = _missionInfo;
  UIDataModule& uiData = GameManager::GetUIDataModule();
  if (mission->State() != MissionState::Complete) {
    mission->CheckAreadyComplete();
    // Tapping the current mission folds it; tapping another makes that one current instead, so at
    // most one is unfolded.
    uiData.CurMissionInfo = uiData.CurMissionInfo == mission ? nullptr : mission;
    mission->SetIsNew(false);
  }
  uiData.FocusMission = mission;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_MISSION_UI_NO_SORT);
}

void MissionItemLogic::OnClaimClick() {
  if (IsBusy()) return;

  // What it takes from the bag may have been spent since it was completed.
  if (const Ref<BaseMissionInfo> mission = _missionInfo; LacksMaterials(*mission)) {
    // Reopens the mission and makes it current, so that the next refresh unfolds it and shows what
    // is lacking. Nothing is paid out.
    GameManager::GetUIDataModule().CurMissionInfo = mission;
    mission->SetState(MissionState::Received);
    return AssistGuideManager::OnMissionRewardClick(mission->MissionID());
  }

  const int missionID = _missionInfo->MissionID();
  if (_missionInfo->State() == MissionState::Complete) {
    BI::Instance().TraceEvent(BIEvent::kCollectaward, {{BIKey::kAssId, missionID}, {BIKey::kAssfinishTs, ""}});
    FadeClaimButton(_missionInfo);
  }
  _rewardArrow->SetActive(false);
  AssistGuideManager::OnMissionRewardClick(missionID);
}

// The mission that was tapped travels with the animations: a refresh may bind the row to another meanwhile.
void MissionItemLogic::FadeClaimButton(const Ref<BaseMissionInfo>& mission) {
  // Stays set through both animations, about half a second (200 + 300 ms), until Claim clears it.
  // A second tap in that time would otherwise start a second claim.
  _isShowRewardAnim = true;
  const Ref<UIAnimLogic> anim = NewAnim(*_claimBtn, {this, [this, mission] { SlideAway(mission); }});
  AddFadeOut(*anim, kButtonFadeMs);
  anim->Play();
}

void MissionItemLogic::SlideAway(const Ref<BaseMissionInfo>& mission) {
  const Ref<UIAnimLogic> anim = NewAnim(_movePart->GetNode(), {this, [this, mission] { Claim(*mission); }});
  AddMove(*anim, kRestPosition, kClaimedPosition).SetExcuteNext();
  AddFadeOut(*anim, kMoveMs).SetExtraAction();
  anim->Play();
  // Queued as the slide starts, not when it ends, so the rewards are read before the mission is
  // completed.
  PopTaskManager::NewTask(PopTaskType::MissionReward, {.obj1 = mission->AllReward()});
}

void MissionItemLogic::Claim(BaseMissionInfo& mission) {
  _isShowRewardAnim = false;
  // Sent before the mission is completed, with the index that the row has at this moment.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MISSION_COMPLETE_ANIM, _index);
  // Checked again because the mission may have changed during the animations or the broadcast; if
  // it is no longer complete, or has become invalid, it isn't completed here.
  if (mission.State() == MissionState::Complete && !mission.InValid()) mission.TryComplete(ItemSource::Mission);
}

}  // namespace Tessel
