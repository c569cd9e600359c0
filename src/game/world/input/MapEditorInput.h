#pragma once

#include "game/world/input/MMapEvent.h"

namespace Tessel {

class MapGridRuler;

// Mouse and keyboard input for a map editor: both buttons, the wheel with Left Control, Space to accept and Escape to
// cancel. Its owner calls onFrame.
class MapEditorInput {
 public:
  // The ruler knows the grid being edited, and shows the cursor. It may be null.
  void init(MapGridRuler* ruler, float scaleFactor);
  void setEventNotify(EventNotify receiver) { _eventNotify = std::move(receiver); }
  void onFrame(int64_t time, int delta);
  void InitPosition(Vec2 screenPoint);

  Vec2 TouchPos() const { return _touchPos; }
  // In map pixels.
  float MouseX() const { return _mapPos.x; }
  float MouseY() const { return _mapPos.y; }

  Vec3 DeltaPos;  // Of the right button's drag.
  float DeltaTime = 0;
  float ScaleSpeed = 0;

 private:
  struct ButtonState {
    bool isDown = false;
    bool isDragging = false;
    int64_t clickDeadline = 0;
    Vec2 pressPos;
    Vec2 lastPos;
  };

  void ShowCursor() const;
  void FollowLeftButton(int64_t time);
  void FollowRightButton(int64_t time);
  void ScaleEditor();
  void Press(ButtonState& button, int64_t time) const;
  void Drag(ButtonState& button, MEventType type) const;
  void Release(ButtonState& button, int64_t time, MEventType click) const;
  bool IsNear(Vec2 point) const;
  void Send(MEventType type, Vec2 second = {}) const { MMapEvent::Raise(_eventNotify, type, _touchPos, second); }

  Handle<MapGridRuler> _ruler;
  EventNotify _eventNotify;
  ButtonState _left;
  ButtonState _right;
  int64_t _longPressTime = 0;
  float _dragLimit = 0;
  Vec2 _touchPos;
  Vec2 _mapPos;
};

}  // namespace Tessel
