#pragma once

#include "game/Prelude.h"

namespace Tessel {

class NewHand;
class JsonNode;

enum class NewHandPassEventType { None, Down2Click };

// The tutorial.
// TODO(missions)
class NewHandManager {
 public:
  static void Init() {}
  static void InitStaticData() {}
  static void AfterServerDataLoad() {}
  static int PhyNotEnoughGuideCnt() { return 0; }
  static void SetPhyNotEnoughGuideCnt(int count) {}
  static bool CheckCurStep(int step, int smallStep) { return false; }
  static Vec3 WorldPos2NewHandPos(Vec3 pos) { return pos; }
  static void RegisterPos(int step, int smallStep, float x, float y) {}
  static void SetTargetUIObj(const Handle<Node>& obj, NewHandPassEventType passEventType) {}
  static void TargetUIReadyNotify() {}

  static void ImportFromJson(const JsonNode* node) {}
  static std::string ExportToJson() { return {}; }
  static void Dispose() {}
  static void OnFrameUpdate(int delta) {}
  static bool CheckNewHandOver(int step) { return true; }
  static void CheckLastNewHand() {}
  static void AfterSceneDataLoad() {}
  static void LoadingDisposeOver() {}
  static void ShowLimitMapNewHand() {}
  static void ShowPartnerNewHand() {}

  static bool IsGuilding() { return false; }
  static bool LoginHasGuide() { return false; }
  static int HideUseStep() { return 0; }
  static int HideUseSmallStep() { return 0; }
  static int CurStep() { return -1; }
  static Ref<NewHand> CurNewHand() { return nullptr; }
  static void CurGuideComplete(bool delayed) {}
  static void BeginGuiding(int step, int smallStep, bool force) {}
  static void SetNewHandState(int step, int state) {}
  static void TryPushNewHand2TaskQueue(int step, int smallStep, bool force, bool rightNow) {}
  static void CloseNewHand() {}
  static void RegisterPrepareFunc(int step, int smallStep, Callback<bool()> prepare) {}
  static void RegisterOnShowFunc(int step, int smallStep, Action onShow) {}
  static void RefreshDesc(int id) {}
  static void ShowHandAnim() {}
  static void HideHandAnim() {}
  static inline int GuideSpriteID = 0;
  static inline int GuideClickGuid = 0;
  static inline int DelayTime = 0;
  static inline bool FixCamera = false;
  static inline bool NeedShowLevelUp = false;
  static inline bool IsGuideClick = false;
  static int LastPlayStep() { return 0; }
  static int LastPlaySmallStep() { return 0; }
};

}  // namespace Tessel
