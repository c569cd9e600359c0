/*
 * Turns pointer events on the HUD icon into callbacks and a hand-over to the map. A press lifts
 * the icon, a pull upwards makes it follow the pointer, and leaving the space around _initPos
 * broadcasts EVENT_BOMB_DRAG_END. SetInitPos has to come first, since the moves are measured from
 * there.
 */
#include "game/inventory/bombs/BombDragIconLogic.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/framework/core/TesselGame.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr float kPressLift = 14;
constexpr float kDragThreshold = 20;
constexpr float kHandOverDistance = 85;

}  // namespace

void BombDragIconLogic::Reset() {
  PutBack();
  // Cuts off a drag in progress: OnDrag ignores further moves until OnBeginDrag clears the flag.
  _isEnd = true;
  GetNode().SetLocalScale(Vec3(1));
}

void BombDragIconLogic::OnPointerDown(const PointerEvent& /*event*/) {
  if (_isBombing) return;

  _hasDrag = false;
  GetNode().SetLocalPosition(_initPos + Vec3(0, kPressLift, 0));
  PointerDownCallback();
}

void BombDragIconLogic::OnPointerUp(const PointerEvent& /*event*/) {
  GetNode().SetLocalPosition(_initPos);
  PointerUpCallback();
}

void BombDragIconLogic::OnPointerClick(const PointerEvent& /*event*/) {
  // Clears the mark as it reads it, so a drag swallows just one click.
  if (!std::exchange(_hasDrag, false)) PointerClickCallback();
}

void BombDragIconLogic::OnBeginDrag(const PointerEvent& event) {
  _isDraing = false;
  _isEnd = false;
  _startDragPos = PlaceOf(event);
}

void BombDragIconLogic::OnDrag(const PointerEvent& event) {
  if (_isEnd || _isBombing) return;

  const Vec2 place = PlaceOf(event);
  if (!_isDraing && place.y - _startDragPos.y > kDragThreshold) {
    _isDraing = true;
    _hasDrag = true;
    RealStartDragCallback();
  }
  if (_isDraing) GetNode().SetLocalPosition(Vec3(place, _initPos.z));
  // Going left or up by more than 85 hands over: from (300, 100) that is x below 215 or y above
  // 185. Moves to the right or down do not.
  if (place.x >= _initPos.x - kHandOverDistance && place.y <= _initPos.y + kHandOverDistance) return;

  PutBack();
  _isEnd = true;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_BOMB_DRAG_END);
}

void BombDragIconLogic::OnEndDrag(const PointerEvent& /*event*/) {
  // After a hand-over the icon is already back in place.
  if (!std::exchange(_isEnd, false)) PutBack();
}

Vec2 BombDragIconLogic::PlaceOf(const PointerEvent& event) const {
  return GetNode().Parent()->ToLocal(UICollection::GetIns().GetCamera()->ScreenToWorldPoint(event.position));
}

void BombDragIconLogic::PutBack() {
  _isDraing = false;
  GetNode().SetLocalPosition(_initPos);
}

}  // namespace Tessel
