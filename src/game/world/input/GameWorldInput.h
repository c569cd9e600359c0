#pragma once

#include "game/Prelude.h"
#include "game/world/input/MMapEvent.h"

namespace engine {
struct Touch;
}

namespace Tessel {

// Turns the fingers on the map into gestures. The camera reads the frame's drag and pinch right after `onLate`.
// Positions are screen pixels and times milliseconds of the game clock.
class GameWorldInput : public Object {
 public:
  void init();
  void setEventNotify(EventNotify receiver) { _eventNotify = std::move(receiver); }
  void onLate(int64_t time, int delta);
  // The same step for the mouse's button and wheel, where they do not act as fingers.
  void OnHandlerEditor(int64_t time);

  // The pointer in map pixels.
  float MouseX() const { return _mx; }
  float MouseY() const { return _my; }
  Vec2 TouchPos() const { return _touchPos; }
  bool IsDraging() const { return _draging0; }
  void ReSetKeyDownState() { getKeyDown = false; }

  Vec3 DeltaPos;         // This frame's drag.
  float DeltaTime = 0;   // Seconds that the last drag step took.
  float ScaleSpeed = 0;  // This frame's pinch; negative while the fingers move apart.

 private:
  void OnHandlerMobile(int64_t time);
  void FollowFinger(const Touch& touch, int64_t time);
  bool LiftsItsPress(const std::vector<Touch>& touches) const;
  bool _isTouchOverUI();
  void InitPosition(Vec2 screenPoint);
  bool IsNearPressOrigin() const;
  void BeginTouch(int64_t time);
  void ContinueTouch(int64_t time);
  void Dragging();
  void pressByTime(int64_t time);
  void OnClickEvent(int64_t time);
  void ScaleMobile(const Touch& first, const Touch& second);
  void ScaleEditor();
  void Scale(float speed);

  EventNotify _eventNotify;
  std::vector<Handle<Node>> _uiCheckList;
  float _dragLimit = 0;
  bool _lastCropState = false;

  int touchFingerId = 0;
  Vec2 _touchPos;
  float _mx = 0;
  float _my = 0;

  bool _mouse0Down = false;
  bool getKeyDown = false;  // The press is armed: it began on the map, and no second finger has joined it.
  bool _draging0 = false;
  Vec2 _pressOrigin;
  Vec2 lastPos;
  int64_t _mouse0DownStamp = 0;  // A release before this is a click.
  int64_t _mouse0DownStamp_short = 0;
  int64_t _mouse0DownStamp_long = 0;
};

}  // namespace Tessel
