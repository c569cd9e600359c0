/*
 * Fills the two forms of a mission condition: the full row of an unfolded mission and the small
 * icon cell of a folded one. RefreshUI binds either to a condition by its index and hides it when
 * there is none. The full row keeps the mission and action it was given, and its blink and its tap
 * handling work from them, so it has to be refreshed before it can be tapped. A tap either asks
 * for a refresh of the missions or makes the action give its hint, and then reports to the
 * assistant.
 */
#include "game/missions/panels/MissionConditionItemLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/MyButton.h"

namespace Tessel {
namespace {

const ItemRegistration<MissionConditionItemLogic> kRowRegistration(UIItem::MissionConditionItem);
const ItemRegistration<MissionConditionIconItemLogic> kIconRegistration(UIItem::MissionConditionIconItem);

constexpr char kOpenColor[] = "DA2F08";
constexpr char kMetColor[] = "874934";
const Vec2 kDebugDescSize{866, 191.6f};

}  // namespace

void MissionConditionItemLogic::OnInit() {
  Bind(_iconImg, "IconImg");
  Bind(_queBtn, "QueBtn");
  Bind(_okImg, "OkImg");
  Bind(_descLbl, "DescLbl");
  Bind(_cntLbl, "CntLbl");
  Bind(_divider, "FenGeXian");
  Bind(_arrow, "Arrow_UV");
  _arrow->SetActive(false);
  // The check mark's resting height, read once before an animation runs on it, so that each later
  // one gets the same base.
  _initY = _okImg->GetRectTransform().AnchoredPosition().y;

  _queBtn->onClick.Add({this, &MissionConditionItemLogic::OnQueClick});
  GetNode().GetComponent<Button>()->onClick.Add({this, &MissionConditionItemLogic::OnQueClick});
}

void MissionConditionItemLogic::RefreshUI(const Ref<BaseMissionInfo>& mission, int index, bool& hasShowArrow) {
  // Rows are reused, so a blink left by the previous condition is ended first, even if the row is
  // then hidden.
  _queBtn->CleanAnim();
  _taskInfo = mission;
  _action = mission->GetCondationByIndex(index);
  SetActive(static_cast<bool>(_action));
  if (!_action) return;

  const bool isMet = _action->IsComplete();
  GameManager::SetUISprite(_action->Icon(), _iconImg.Get());
  UIEx::SetActiveEx(_queBtn, !isMet);
  UIEx::SetActiveEx(_okImg, isMet);
  if (isMet) UIEx::ShowDuiGouAnim(*_okImg, _initY, /*duration=*/1.1f, /*delay=*/0.25f);
  RefreshTexts();
  // A line separates a row from the next: with three conditions, indices 0 and 1 have it and 2
  // does not.
  _divider->SetActive(index + 1 < mission->ConditionCnt());

  const bool isGuided = AssistGuideManager::IsGuiding(AssistGuideState::ShowingConditionArrow, mission->MissionID());
  _arrow->SetActive(isGuided && !isMet && !hasShowArrow);
  hasShowArrow |= _arrow->IsActiveSelf();
}

void MissionConditionItemLogic::RefreshTexts() {
  const MissionActionBase& action = *_action;
  _cntLbl->SetText(Format("{0}/{1}", action.CurCnt(), action.Cnt()));
  UIEx::SetColor(*_cntLbl, action.IsComplete() ? kMetColor : kOpenColor);

  _descLbl->SetText(action.Desc());
  if (!ModuleConst::UIDebugEnable) return;
  _descLbl->SetText(Format("{0}\n[id={1},T={2},H={3},S={4}]", action.Desc(), action.ID(), action.ActionType(),
                           action.HintID(), action.SceneId()));
  _descLbl->GetRectTransform().SetSize(kDebugDescSize);
}

bool MissionConditionItemLogic::CheckNewHandHint(bool hasHint) {
  _queBtn->CleanAnim();
  if (hasHint || !_action || _action->IsComplete()) return false;

  _queBtn->ShowBlink(/*tarScale=*/0.9f, /*dur=*/0.7f, /*loopCnt=*/-1);
  return true;
}

Handle<Node> MissionConditionItemLogic::NewHandObj() const {
  return &_queBtn->GetNode();
}

void MissionConditionItemLogic::OnQueClick() {
  // Taken before the broadcast or the hint, since a refresh may bind the row to another mission.
  // The local action likewise keeps the tapped one alive.
  const int missionID = _taskInfo->MissionID();
  if (const Ref<MissionActionBase> action = _action; action->IsComplete()) {
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_MISSION_UI);
  } else {
    const Vec3 position = _queBtn->GetNode().Position();
    GameManager::GetUIDataModule().MaterialTipPos = position;
    action->Hint(position, /*tipsShow=*/true);
  }
  AssistGuideManager::OnMissionConditionClick(missionID);
}

void MissionConditionIconItemLogic::OnInit() {
  Bind(_iconImg, "IconImg");
  Bind(_okImg, "OkImg");
  Bind(_cntLbl, "CntLbl");
}

bool MissionConditionIconItemLogic::RefreshUI(const BaseMissionInfo& mission, int index) {
  const Ref<MissionActionBase> action = mission.GetCondationByIndex(index);
  SetActive(static_cast<bool>(action));
  // An empty slot counts as met, so that a caller can combine a fixed number of slots: with two
  // conditions, the third never spoils the result.
  if (!action) return true;

  GameManager::SetUISprite(action->Icon(), _iconImg.Get());
  _okImg->SetActive(action->IsComplete());
  UIEx::SetActiveEx(_cntLbl, !action->IsComplete());
  _cntLbl->SetText(Format("<color=#{0}>{1}</color>/{2}", kOpenColor, action->CurCnt(), action->Cnt()));
  return action->IsComplete();
}

}  // namespace Tessel
