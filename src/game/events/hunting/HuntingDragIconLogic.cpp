/*
 * Moves a copy of an icon with the pointer and calls back when it is let go over the drop target.
 * A press lifts the copy, dragging makes it visible, and release either sends it home or swells it
 * before it is hidden. The handlers do nothing while dragging is stopped, and Init must have run
 * before the first press.
 */
#include "game/events/hunting/HuntingDragIconLogic.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Tessel {
namespace {

constexpr float kLiftedScale = 1.15f;
constexpr Vec3 kLift{0, 20, 0};
constexpr float kDropScale = 2;
constexpr float kSwellSeconds = 0.2f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

void HuntingDragIconLogic::Init(Node& dropTarget, Action dragCallback, Node& dragTarget) {
  _dropTarget = &dropTarget;
  _dragCallback = std::move(dragCallback);
  _dragTarget = &dragTarget;
}

void HuntingDragIconLogic::OnPointerDown(const PointerEvent& /*event*/) {
  if (!_dragFlag) return;

  // A return or swell from the last drag may still be running and would go on changing the copy.
  Tweens::Complete(*_dragTarget);
  _dragTarget->SetLocalScale(Vec3(kLiftedScale));
  _dragTarget->SetLocalPosition(GetNode().LocalPosition() + kLift);
}

void HuntingDragIconLogic::OnDrag(const PointerEvent& event) {
  if (!_dragFlag) return;

  _dragTarget->SetActive(true);
  // The copy is a sibling of this node, so a point in the parent's space is its local position.
  _dragTarget->SetLocalPosition(Vec3(Canvas::ScreenToLocal(*GetNode().Parent(), event.position), 0));
}

void HuntingDragIconLogic::OnPointerUp(const PointerEvent& event) {
  if (!_dragFlag) return;

  Node& copy = *_dragTarget;
  const Action hide{this, &HuntingDragIconLogic::HideCopy};
  copy.SetLocalScale(Vec3(1));
  if (!_dropTarget->GetRectTransform()->LocalRect().Contains(Canvas::ScreenToLocal(*_dropTarget, event.position))) {
    Tweens::LocalMove(copy, GetNode().LocalPosition(), kSettleSeconds).OnComplete(hide);
    return;
  }

  Tweens::MakeSequence(&copy)
      .Append(Tweens::Scale(copy, kDropScale, kSwellSeconds))
      .Append(Tweens::Scale(copy, 1.0f, kSettleSeconds))
      .OnComplete(hide);
  // Called at once, while the 0.3 seconds of swelling and settling still play.
  _dragCallback();
}

void HuntingDragIconLogic::HideCopy() {
  _dragTarget->SetActive(false);
}

}  // namespace Tessel
