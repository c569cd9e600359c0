#pragma once

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MFuncPoint;
class MSpriteInfo;

// What a strategy is to look for, and how to show it.
struct GetWayDataBase {
  // MapResource or MapBuilding rows, of which any will do.
  std::vector<int> builds = {};
  // A sprite, a tag, a path or a button of the HUD.
  int targetId = 0;
  int targetSceneId = 0;

  bool moveCamera = false;
  bool findInFog = false;
  int lightTime = 0;
  bool onlyLight = false;
  std::string extraName = {};
  Callback<void(bool)> findResult = {};  // A GetWayBase::FindResult.
  // Texts for the log.
  int errorTextId = 1;
  int descId = 1;
};

// The strategy for one kind of how-to-get step. A search that it starts itself may come back to it and replace
// `_data`, so starting one is the last thing that it does.
class GetWayBase : public Object {
 public:
  // Told whether the step found its target.
  using FindResult = Callback<void(bool)>;
  using Sprites = std::vector<Ref<MSpriteInfo>>;

  static constexpr int kHomeScene = 1;

  // Finds and shows the target inside this call.
  void InitData(GetWayDataBase data);

  // To the cell under the camera. Of two that are as near, the first wins.
  static int DistanceOf(GridIndex cell);
  static int DistanceOf(const MSpriteInfo& sprite);
  static Ref<MSpriteInfo> Nearest(const Sprites& sprites);

 protected:
  // Milliseconds until a target lights up, which is when the camera has arrived.
  static constexpr int kLightDelay = 500;
  static constexpr float kCameraSeconds = 0.5f;

  virtual void DoFind() = 0;

  // Tells the module and the caller.
  void SetFind(bool found) const;
  // These two only log.
  void DoErrorTips(const std::string& error) const;
  void DoMessage(const std::string& msg = {}) const;
  static void DoHintMessage(int textId);

  static void HidePoint(PointType type);
  void addPointOut(PointType type, MSpriteInfo& sprite, int delay) const;
  void addPointOut(PointType type, MFuncPoint& point, int delay) const;
  void addPointOut(PointType type, Vec2 position, int delay) const;
  // The only marker of its kind.
  void ReplacePoint(PointType type, MSpriteInfo& sprite, int delay) const;
  // An arrow, unless it would cover a tip or only a light is asked for.
  void PointAtBuilding(MSpriteInfo& sprite) const;
  // Such a resource is selected instead of being pointed at.
  static bool IsPlainResource(const MSpriteInfo& sprite);
  // A place under the fog cannot be tapped: the arrow stands on what to clear next on the way to it as well, and moves
  // on as each is cleared. A way of several cells leads on to the next under the fog. Nothing for a place in the open.
  static void PointAtTheWayTo(std::vector<GridIndex> cells);

  static void SetFindSpriteId(const MSpriteInfo& sprite);
  static void ViewPosition(const MSpriteInfo& sprite);
  static void ViewPosition(const MFuncPoint& point);

  GetWayDataBase _data;
};

}  // namespace Tessel
