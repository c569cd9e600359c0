#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace Tessel {

// On the picture of a hunt's cost: lets the player drag a copy of it onto the wheel.
class HuntingDragIconLogic : public Component, public PressHandler, public DragHandler {
 public:
  // `dragTarget` is the copy, a sibling of this node.
  void Init(Node& dropTarget, Action dragCallback, Node& dragTarget);
  void StartDrag() { _dragFlag = true; }
  void StopDrag() { _dragFlag = false; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void HideCopy();

  Handle<Node> _dropTarget;
  Handle<Node> _dragTarget;
  Action _dragCallback;
  bool _dragFlag = true;
};

}  // namespace Tessel
