#pragma once

#include "game/Prelude.h"

namespace Tessel {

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
};

}  // namespace Tessel
