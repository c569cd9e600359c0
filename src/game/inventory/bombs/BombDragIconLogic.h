#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace Tessel {

// The HUD's bomb icon. Dragged far enough up or to the left, it hands the bomb over to the map with
// EVENT_BOMB_DRAG_END. Positions are in its parent's space.
class BombDragIconLogic : public Component, public PressHandler, public ClickHandler, public DragHandler {
 public:
  Vec3 InitPos() const { return _initPos; }
  void SetInitPos(Vec3 pos) { _initPos = pos; }
  // While a bomb burns, the icon cannot be picked up.
  bool IsBombing() const { return _isBombing; }
  void SetIsBombing(bool bombing) { _isBombing = bombing; }
  void Reset();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Action PointerDownCallback;
  Action PointerUpCallback;
  Action PointerClickCallback;
  Action RealStartDragCallback;

 private:
  Vec2 PlaceOf(const PointerEvent& event) const;
  void PutBack();

  bool _isDraing = false;
  bool _isEnd = false;  // This drag has been handed over.
  bool _isBombing = false;
  bool _hasDrag = false;  // The last press became a drag, and so is no click.
  Vec2 _startDragPos;
  Vec3 _initPos;
};

}  // namespace Tessel
