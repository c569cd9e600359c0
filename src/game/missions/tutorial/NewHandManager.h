#pragma once

#include "game/Prelude.h"
#include "game/missions/tutorial/NewHandInfo.h"

namespace Tessel {

class IShareableData;
class JsonNode;
class MapItemBase;

// The tutorial: which steps are finished, when one starts or resumes, and the one small step that is running.
// docs/tutorial.md follows a small step from the queue to its end. Each group below has a source file of its own.
class NewHandManager {
 public:
  // Progress and triggers.

  static void Init();
  static void InitStaticData();
  static void ImportFromJson(const JsonNode* jsonRoot);
  static std::string ExportToJson();
  static void AfterServerDataLoad();
  static void Dispose();

  static Ref<NewHand> GetNewHandData(int step, int smallStep);
  static Ref<NewHand> GetNewHandData(const SmallStep& at) { return GetNewHandData(at.step, at.smallStep); }
  // Every step counts as finished on a device where the tutorial is switched off.
  static bool CheckNewHandOver(int step);
  static bool ForceGuideOver() { return CheckNewHandOver(NewHandID::MISSION); }
  static bool GetNewHandOver(int saveValue, int newHandID);
  // These two leave the saving to the next small step.
  static void SetNewHandState(int step, bool state);
  static void ResetAllNewHand();
  static int LastPlayStep() { return _lastPlayStep; }
  static int LastPlaySmallStep() { return _lastPlaySmallStep; }
  static int PhyNotEnoughGuideCnt() { return _phyNotEnoughGuideCnt; }
  static void SetPhyNotEnoughGuideCnt(int count) { _phyNotEnoughGuideCnt = count; }

  // `force` also starts a small step whose step is finished.
  static void TryPushNewHand2TaskQueue(int step, int smallStep, bool force, bool rightNow);
  static void TryPushNewHand2TaskQueue(const SmallStep& at, bool force, bool rightNow) {
    TryPushNewHand2TaskQueue(at.step, at.smallStep, force, rightNow);
  }
  static void ShowPartnerNewHand();
  static void ShowLimitMapNewHand();
  static void LoadingDisposeOver();

  // The reward display is to queue the small step that shows the first level-up.
  static inline bool NeedShowLevelUp = false;

  // Resuming, after a map has loaded. The two checks choose a small step, and AfterSceneDataLoad queues it.

  static void CheckLastNewHand();
  static void CheckUnCompleteNewHand();
  static void AfterSceneDataLoad();
  static bool NeedContinue();
  // Whether the story or the function that triggers the small step lies in the past.
  static bool PreConditionComplete(int step, int smallStep);
  static bool LoginHasGuide() { return _loginHasGuide; }
  static void SetLoginHasGuide(bool hasGuide) { _loginHasGuide = hasGuide; }

  // The running small step.

  static void BeginGuiding(int step, int smallStep, bool force);
  static void BeginGuiding(const SmallStep& at, bool force) { BeginGuiding(at.step, at.smallStep, force); }
  // For whoever holds the target, once it is in its place. Saying so again only repeats the camera's move.
  static void TargetUIReadyNotify();
  // The player has done what was asked. `forceClose` skips the row's end delay.
  static void CurGuideComplete(bool forceClose);
  // Ends it without finishing its step or starting the next.
  static void CloseNewHand();
  static void OnFrameUpdate(int delta);

  static bool IsGuilding() { return _isGuiding; }
  static Ref<NewHand> CurNewHand() { return _curNewHand.NewHandData; }
  static int CurStep() { return _curNewHand.Step; }
  static int CurSmallStep() { return _curNewHand.SmallStep; }
  static NewHandState CurState() { return _curNewHand.State; }
  static bool CheckCurStep(int step, int smallStep) { return _curNewHand.isCurrentStep(step, smallStep); }
  static bool CheckCurStep(const SmallStep& at) { return CheckCurStep(at.step, at.smallStep); }
  // The small step that was hidden last.
  static int HideUseStep() { return _hideUseStep; }
  static int HideUseSmallStep() { return _hideUseSmallStep; }

  // One hook of each kind for a small step; a later one replaces it. The show hook needs a `DelayTime`.
  static void RegisterPrepareFunc(int step, int smallStep, Callback<NewHandPrepareState()> func);
  static void RegisterPrepareFunc(const SmallStep& at, Callback<NewHandPrepareState()> func) {
    RegisterPrepareFunc(at.step, at.smallStep, std::move(func));
  }
  static void RegisterOnShowFunc(int step, int smallStep, Action action);
  static void RegisterOnShowFunc(const SmallStep& at, Action action) {
    RegisterOnShowFunc(at.step, at.smallStep, std::move(action));
  }
  static void RegisterDisposeFunc(int step, int smallStep, Action action);

  // Where the overlay points, in the space of the UI's map layer.
  static void RegisterPos(int step, int smallStep, float x, float y);
  static void RegisterPos(const SmallStep& at, float x, float y) { RegisterPos(at.step, at.smallStep, x, y); }
  static Vec2 GetRedisterPos(int step, int smallStep);
  static Vec3 WorldPos2NewHandPos(Vec3 pos);
  static void RefreshGuidePos();
  static Vec2 CurPos() { return _curPos; }

  // The button or toggle that gets the press, and what is raised above the cover in its place.
  static void SetTargetUIObj(const Handle<Node>& targetUIObj, NewHandPassEventType passEventType);
  static void SetTargetHighLightUIObj(const Handle<Node>& obj) { _targetHightLightUIObj = obj; }
  static void SetNewHandPassEventType(NewHandPassEventType type) { _passEventType = type; }
  static Handle<Node> TargetUIObj() { return _targetUIObj; }
  static Handle<Node> TargetHighLightUIObj() { return _targetHightLightUIObj; }
  static NewHandPassEventType PassEventType() { return _passEventType; }
  // Has the camera centre on the item.
  static void attachFocusPos(const Ref<MapItemBase>& targetItem);

  // Messages to the overlay. Text 0 is the row's own.
  static void OnlyShowMask(bool showColor);
  static void HideHandAnim();
  static void ShowHandAnim();
  static void RefreshDesc(int id);
  // Becomes the tag of an EVENT_NEWHAND_MASK_CLICK when the next small step starts.
  static void AddClickEvent(int eventId) { _needSendClickEvent = eventId; }

  // What a preparation sets. It lasts until the small step is hidden.
  static inline int DelayTime = 0;  // Milliseconds from the target being ready to the showing.
  static inline bool DelayFocus = false;
  static inline int GuideSpriteID = 0;
  static inline bool IsSceneObj = false;  // The press goes to that sprite, and not to the target object.
  static inline bool ArrowFollow = false;
  static inline Handle<MapItemBase> ArrowFollower;
  static inline bool FixCamera = false;
  static inline bool CameraCenterInited = false;
  static inline Vec2 CameraCenterPos{0};
  static inline Vec2 CameraOffst{0};

  // Set while the overlay passes the player's press on to a control, or to the map item with this sprite id.
  static inline bool IsGuideClick = false;
  static inline int GuideClickGuid = 0;

 private:
  static bool IsSwitchedOn();
  static void _initWaitTrigger();
  static void OnStoryOver(int dataId, int64_t storyId, IShareableData* data);
  static void OnFunctionOpen(int dataId, int64_t functionType, IShareableData* data);
  static void OnRepairBuilding(int dataId, int64_t tag, IShareableData* data);

  // False when a story has to come first.
  static bool ChooseSmallStep();
  static bool ChoosePlantingSmallStep();
  static void ResumeOpeningStep(int step);
  static void ResumeAt(int step);
  static void RealCheckLastNewHand();

  static bool CanBegin(int step, int smallStep, bool force);
  static NewHandPrepareState PrerareForGuide(int step, int smallStep);
  static void Focus();
  static void DoShowNewHand();
  // A step that cannot be played is over.
  static void GiveUp(int step);
  static void GiveUpWaiting();
  static void _doGuideDispose();
  static void HideNewHand();
  static void ResetState();
  static void ClearGuideSettings();
  static void DoDisPose(int lastStep, int lastSmallStep);
  static void ClosePopTask();

  static inline int _lastPlayStep = 0;
  static inline int _lastPlaySmallStep = 0;
  static inline int _phyNotEnoughGuideCnt = 0;
  static inline bool _needCheckNewHand = false;
  static inline bool _loginHasGuide = false;
  static inline bool _needShowLimitMapNewHand = false;

  static inline NewHandInfo _curNewHand;
  static inline bool _isGuiding = false;
  static inline int _timeOut = 0;  // Milliseconds left in a timed state.
  static inline Vec2 _curPos{0};
  static inline int _needSendClickEvent = 0;
  static inline Handle<Node> _targetUIObj;
  static inline Handle<Node> _targetHightLightUIObj;
  static inline NewHandPassEventType _passEventType = NewHandPassEventType::None;
  static inline int _hideUseStep = 0;
  static inline int _hideUseSmallStep = 0;
};

}  // namespace Tessel
