/*
 * Runs the state machine behind the assistant's arrow. StartCheck leaves None, and from then on
 * the frame update lets the guides compete about once a second, with the highest priority winning
 * the mission arrow. A tap on the mission button goes to the winning guide, which may move on to a
 * reward or condition arrow; further taps, or an interruption, lead back to checking after a
 * pause. All state is static, and Init must fill the guide list before a save is imported, because
 * the import only visits guides in that list.
 */
#include "game/missions/guides/AssistGuideManager.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/hud/UIDataModule.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/AssistGuide.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr int kCheckGapMs = 1000;
constexpr int kPauseAfterInterruptionMs = 4000;
constexpr int kPauseAfterHintMs = 5000;

}  // namespace

void AssistGuideManager::Init() {
  _assitGuideList.clear();
  for (const Ref<AssistGuide>& row : StaticDataManager::getSheetDatas<AssistGuide>()) {
    if (row->getIsValid() != 1) continue;

    _assitGuideList.push_back(AssistGuideFactory::CreateAssitGuide(row));
    // The highest priority in the list lets CheckGuides stop asking once no guide could win.
    _maxPriority = std::max(_maxPriority, row->getPriority());
  }

  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_LONG_TIME_NO_TOUCH, &LongTimeNoTouch);
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_NEWHAND_HIDE, &NewHandHide);
}

void AssistGuideManager::ImportFromJson(const JsonNode* jsonRoot) {
  if (!jsonRoot) return;

  // Each guide finds its part of the save under its own id, written as text.
  for (const auto& guide : _assitGuideList) guide->ImportFromJson(jsonRoot->GetAttribute(ToText(guide->ID())).Get());
}

void AssistGuideManager::Dispose() {
  for (const auto& guide : _assitGuideList) guide->ResetGuideTimes();
  _checkAndClear();
  // Must come after _checkAndClear, which enters WaitingCheck; left in that state, the frame
  // update would start checking again by itself.
  _curState = AssistGuideState::None;
}

void AssistGuideManager::StartCheck() {
  // Only the first call after None has an effect, so a repeated trigger does not disturb an arrow
  // that is showing.
  if (_curState != AssistGuideState::None) return;

  // Comes before the loop because a guide may claim the arrow in it, and entering Checking
  // afterwards would overwrite that claim.
  Enter(AssistGuideState::Checking, kCheckGapMs);
  for (const auto& guide : _assitGuideList) guide->OnStartCheck();
}

void AssistGuideManager::NewHandHide(int, int64_t, IShareableData*) {
  if (SmallStep{NewHandManager::HideUseStep(), NewHandManager::HideUseSmallStep()} == MissionLesson::kLast) {
    StartCheck();
  }
}

void AssistGuideManager::LongTimeNoTouch(int, int64_t, IShareableData*) {
  if (_curState != AssistGuideState::Checking) return;

  // A claim changes the state, but the remaining guides are still asked; ShowMissionArrow settles
  // it by priority.
  for (const auto& guide : _assitGuideList) guide->LongTimeNoTouch();
}

void AssistGuideManager::DoFrameUpdate(int64_t /*curTime*/, int delta) {
  switch (_curState) {
    case AssistGuideState::None: break;
    case AssistGuideState::WaitingCheck:
    case AssistGuideState::ShowingJumpArrow:
      if (!HasWaited(delta)) break;
      // Forgets the last holder's priority; otherwise CheckGuides could go on skipping guides that
      // rank no higher.
      _curPriority = 0;
      Enter(AssistGuideState::Checking, kCheckGapMs);
      break;
    case AssistGuideState::Checking:
    case AssistGuideState::ShowingMissionArrow: CheckGuides(delta); break;
    case AssistGuideState::ShowingRewardArrow:
    case AssistGuideState::ShowingConditionArrow:
      // These two arrows have no timeout here: they stay until a tap or the tutorial ends them.
      if (NewHandManager::IsGuilding()) _checkAndClear();
      break;
  }
}

void AssistGuideManager::CheckGuides(int delta) {
  // If a UI is still open when the pause ends, the next check lands here again and starts another
  // pause.
  if (NewHandManager::IsGuilding() || UICollection::GetIns().HaveUIShow()) return _checkAndClear();
  if (!HasWaited(delta)) return;

  _waitTime = kCheckGapMs;
  // With a holder of priority 5 and a maximum of 5, no other guide could take over, so none is
  // asked.
  if (_curPriority >= _maxPriority) return;
  for (const auto& guide : _assitGuideList) guide->DoCheck();
}

void AssistGuideManager::Enter(AssistGuideState state, int waitTime) {
  _curState = state;
  _waitTime = waitTime;
}

bool AssistGuideManager::HasWaited(int delta) {
  // Frame times add up: at 16 ms a frame, a gap of 1000 ms is over on the 63rd frame. It then
  // stays over until a new wait is set.
  _waitTime -= delta;
  return _waitTime <= 0;
}

void AssistGuideManager::_checkAndClear() {
  Enter(AssistGuideState::WaitingCheck, kPauseAfterInterruptionMs);
  _curAssistGuide = nullptr;
  _curPriority = 0;
  ClearFocusMission();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_HIDE_MISSION_ARROW);
}

// Milder than _checkAndClear: it sends no hide event, leaves the focused mission set, and checking
// resumes after the short gap.
void AssistGuideManager::HideAllArrow() {
  Enter(AssistGuideState::Checking, kCheckGapMs);
  _curAssistGuide = nullptr;
  _curPriority = 0;
}

bool AssistGuideManager::ShowMissionArrow(AssistGuideBase& guide) {
  // Priority matters only while the mission arrow is up: a holder of priority 3 keeps it against
  // another 3 but loses it to a 4.
  if (_curState == AssistGuideState::ShowingMissionArrow && _curPriority >= guide.Priority()) return false;

  _curAssistGuide = &guide;
  _curPriority = guide.Priority();
  Enter(AssistGuideState::ShowingMissionArrow, kCheckGapMs);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_SHOW_MISSION_ARROW);
  return true;
}

void AssistGuideManager::ShowRewardArrow(AssistGuideBase& guide) {
  // Looks the mission up afresh at the tap. If none is complete, the id set by FocusMissionData
  // stays.
  if (const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FirstCompletedMission()) {
    _curGuideMissionID = mission->MissionID();
  }
  _curAssistGuide = &guide;
  _curState = AssistGuideState::ShowingRewardArrow;
}

void AssistGuideManager::ShowConditionArrow(AssistGuideBase& guide) {
  _curAssistGuide = &guide;
  _curState = AssistGuideState::ShowingConditionArrow;
}

int AssistGuideManager::FirstCompleteMissionID() {
  return GameManager::GetMissionModule().FirstCompleteNormalMissionID();
}

bool AssistGuideManager::CheckMissionIsUncompleteByID(int missionID) {
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(missionID);
  return mission && mission->State() == MissionState::Received;
}

void AssistGuideManager::FocusMissionData(int missionID) {
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(missionID);
  if (!mission) return;

  GameManager::GetUIDataModule().FocusMission = mission;
  GameManager::GetUIDataModule().CurMissionInfo = mission;
  // Marks the focus as set by the assistant, so that ClearFocusMission removes no focus that it
  // did not set.
  _hasSetFocusMission = true;
  _curGuideMissionID = missionID;
}

void AssistGuideManager::ClearFocusMission() {
  // Reads and resets the flag in one step, so a second call does nothing.
  if (!std::exchange(_hasSetFocusMission, false)) return;

  GameManager::GetUIDataModule().FocusMission = nullptr;
  GameManager::GetUIDataModule().CurMissionInfo = nullptr;
  _curGuideMissionID = 0;
}

void AssistGuideManager::OnMissionGuideClick() {
  // Without the state check, another tap could run the guide's answer again after it has moved on
  // to its next arrow.
  if (_curAssistGuide && _curState == AssistGuideState::ShowingMissionArrow) _curAssistGuide->OnMissionGuideClick();
}

void AssistGuideManager::OnMissionRewardClick(int missionID) {
  if (IsGuiding(AssistGuideState::ShowingRewardArrow, missionID)) HideAllArrow();
}

void AssistGuideManager::OnMissionConditionClick(int missionID) {
  if (IsGuiding(AssistGuideState::ShowingConditionArrow, missionID)) {
    // The guide stays silent for 5000 ms after the hint was followed, then the frame update
    // returns to Checking.
    Enter(AssistGuideState::ShowingJumpArrow, kPauseAfterHintMs);
  }
}

Ref<AssistGuideBase> AssistGuideManager::FindGuide(int guideID) {
  for (const auto& guide : _assitGuideList) {
    if (guide->ID() == guideID) return guide;
  }
  return nullptr;
}

bool AssistGuideManager::GetCanGuide(int guideID) {
  const Ref<AssistGuideBase> guide = FindGuide(guideID);
  return guide && guide->HaveGuideTimes();
}

void AssistGuideManager::AddGuideTimes(int guideID) {
  if (const Ref<AssistGuideBase> guide = FindGuide(guideID)) guide->AddGuideTimes();
}

}  // namespace Tessel
