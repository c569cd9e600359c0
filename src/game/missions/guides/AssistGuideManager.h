#pragma once

#include "game/Prelude.h"
#include "game/framework/core/ShareableData.h"
#include "game/missions/guides/AssistGuideBase.h"

namespace Tessel {

class JsonNode;

enum class AssistGuideState {
  None,
  WaitingCheck,
  Checking,
  ShowingMissionArrow,
  ShowingRewardArrow,
  ShowingConditionArrow,
  ShowingJumpArrow,
};

// The assistant's one arrow, and the guides that compete for it. It points at the HUD's mission button, and from there
// on at a reward to claim or a condition's hint.
class AssistGuideManager {
 public:
  static void Init();
  static void ImportFromJson(const JsonNode* jsonRoot);
  // Forgets all progress: the next account's save may lack this group.
  static void Dispose();
  static void StartCheck();
  static void DoFrameUpdate(int64_t curTime, int delta);

  static AssistGuideState CurState() { return _curState; }
  // The mission of the reward or condition arrow.
  static int CurGuideMissionID() { return _curGuideMissionID; }
  static bool IsGuiding(AssistGuideState state, int missionID) {
    return _curState == state && _curGuideMissionID == missionID;
  }

  // The player's taps.
  static void OnMissionGuideClick();
  static void OnMissionRewardClick(int missionID);
  static void OnMissionConditionClick(int missionID);
  static void OnMissionCloseClick() { HideAllArrow(); }

  // By an id of AssistGuideConst. A guide without a valid row has no uses.
  static bool GetCanGuide(int guideID);
  static void AddGuideTimes(int guideID);

  // For the guides. The mission arrow is refused while a guide of at least that priority has it.
  static bool ShowMissionArrow(AssistGuideBase& guide);
  static void ShowRewardArrow(AssistGuideBase& guide);
  static void ShowConditionArrow(AssistGuideBase& guide);
  // Has the mission panel open with that mission unfolded.
  static void FocusMissionData(int missionID);
  static void HideAllArrow();
  // The first Normal mission that waits for its reward to be claimed; 0 when there is none.
  static int FirstCompleteMissionID();
  // The first held mission of that id is still being worked on.
  static bool CheckMissionIsUncompleteByID(int missionID);

 private:
  static void LongTimeNoTouch(int dataId, int64_t tag, IShareableData* data);
  static void NewHandHide(int dataId, int64_t tag, IShareableData* data);
  static void Enter(AssistGuideState state, int waitTime);
  static bool HasWaited(int delta);
  static void CheckGuides(int delta);
  static void _checkAndClear();
  static void ClearFocusMission();
  static Ref<AssistGuideBase> FindGuide(int guideID);

  static inline std::vector<Ref<AssistGuideBase>> _assitGuideList;
  static inline Ref<AssistGuideBase> _curAssistGuide;
  static inline AssistGuideState _curState = AssistGuideState::None;
  static inline int _waitTime = 0;  // Milliseconds.
  static inline bool _hasSetFocusMission = false;
  static inline int _curGuideMissionID = 0;
  static inline int _curPriority = 0;
  static inline int _maxPriority = 0;
};

}  // namespace Tessel
