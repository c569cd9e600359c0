/*
 * Turns vertical pointer movement into the rotation of a node and eases it to a stop. OnBeginDrag
 * records where the drag started, OnDrag derives each angle from that start, and OnEndDrag picks a
 * stop and passes it to ChangeAngle. ScrollControl then moves the node a little on each update
 * until it arrives. Init has to come first, as it supplies the target and the stops.
 */
#include "game/debug/samples/CircleDragLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace Tessel {
namespace {

const ComponentType<CircleDragLogic> kType("CircleDragLogic");

constexpr float SCROLL_SMOOTH_TIME = 0.1f;
// A drag that lasts longer is no flick.
constexpr float kMaxMoveTime = 0.5f;
constexpr float kStopsPerSpeed = 0.01f;
constexpr float kArrivedDegrees = 0.01f;

}  // namespace

void CircleDragLogic::Init(Node& dragTarget, float radius, int itemCnt, int gapAngle, int curIndex, bool showAnim) {
  _dragTarget = &dragTarget;
  _radius = radius;
  _itemCnt = itemCnt;
  _gapAngle = gapAngle;
  _angleArr.clear();
  // Five items with a gap of 30 give stops at 0, 30, 60, 90 and 120 degrees.
  for (int i = 0; i < itemCnt; ++i) _angleArr.push_back(static_cast<float>(i * gapAngle));
  _curAngleIndex = 0;
  ChangeAngle(curIndex, showAnim);
}

void CircleDragLogic::ChangeAngle(int index, bool showAnim) {
  if (_angleArr.empty()) return;

  _curAngleIndex = Clamp(index, 0, _itemCnt - 1);
  if (!showAnim) return SetCurAngle(_angleArr[_curAngleIndex]);

  _scrollTargetValue = _angleArr[_curAngleIndex];
  // SmoothDamp carries the speed from one update to the next, so a new move starts from rest.
  _scrollMoveSpeed = 0;
  _scrollNeedMove = true;
}

float CircleDragLogic::CurAngle() const {
  return _dragTarget->LocalEulerAngles().z;
}

void CircleDragLogic::SetCurAngle(float angle) {
  _dragTarget->SetLocalEulerAngles({0, 0, angle});
}

void CircleDragLogic::OnBeginDrag(const PointerEvent& event) {
  if (!_dragTarget) return;

  // Ends any easing under way, which would otherwise pull against the finger.
  _scrollNeedMove = false;
  _scrollTargetValue = 0;
  _pressTime = Clock::Time();
  _pressY = GetLoacalY(event);
  _pressAngle = CurAngle();
}

void CircleDragLogic::OnDrag(const PointerEvent& event) {
  // The height moved, divided by the radius, is the sine of the turn: 250 up at radius 500 gives
  // 0.5, so 30 degrees. Beyond the radius there is no arcsine, and the event is ignored.
  const float sine = (GetLoacalY(event) - _pressY) / _radius;
  if (!_dragTarget || std::abs(sine) > 1) return;

  const float angle = _pressAngle + std::asin(sine) * kRadToDeg;
  // An angle out of range is skipped and the last one stays. Five items with a gap of 30 allow up
  // to but not including 150, which is past the last stop at 120.
  if (angle >= 0 && angle < static_cast<float>(_itemCnt * _gapAngle)) SetCurAngle(angle);
}

void CircleDragLogic::OnEndDrag(const PointerEvent& /*event*/) {
  if (_angleArr.empty()) return;

  const float held = Clock::Time() - _pressTime;
  ChangeAngle(held > kMaxMoveTime ? CheckAngle(CurAngle()) : StopAfterFlick(held), /*showAnim=*/true);
  // The index is already clamped here, while the easing has yet to run.
  if (const auto handler = EndDragHandler) handler(_curAngleIndex);
}

int CircleDragLogic::StopAfterFlick(float seconds) const {
  // `_curAngleIndex` is still the stop from before the drag, because ChangeAngle updates it only
  // after this result.
  const float turned = CurAngle() - _angleArr[_curAngleIndex];
  if (turned == 0) return _curAngleIndex;

  // A turn of 20 degrees in 0.1 seconds gives 200 * 0.01 = 2 stops. Even a slight flick moves one
  // stop, and a result outside the row is clamped by ChangeAngle.
  const int steps = Clamp(ToInt(std::abs(turned / seconds * kStopsPerSpeed)), 1, _itemCnt);
  return _curAngleIndex + (turned > 0 ? steps : -steps);
}

// The nearest stop, and the later one of two that are equally near.
int CircleDragLogic::CheckAngle(float angle) const {
  const auto above = std::ranges::find_if(_angleArr, [&](float stop) { return stop > angle; });
  if (above == _angleArr.end()) return _itemCnt - 1;

  const int index = static_cast<int>(above - _angleArr.begin());
  // With stops at 30 and 60, an angle of 40 goes back to 30, while 45 is a tie and goes on to 60.
  return index > 0 && angle - _angleArr[index - 1] < *above - angle ? index - 1 : index;
}

void CircleDragLogic::ScrollControl() {
  if (!_scrollNeedMove) return;

  if (std::abs(CurAngle() - _scrollTargetValue) < kArrivedDegrees) {
    // SmoothDamp only approaches the target, so the small remainder is set outright.
    SetCurAngle(_scrollTargetValue);
    _scrollNeedMove = false;
    return;
  }
  SetCurAngle(SmoothDamp(CurAngle(), _scrollTargetValue, _scrollMoveSpeed, SCROLL_SMOOTH_TIME, Clock::DeltaTime()));
}

float CircleDragLogic::GetLoacalY(const PointerEvent& event) const {
  // Measured in the space of this component's own node, the same units in which `_radius` is
  // applied.
  return Canvas::ScreenToLocal(GetNode(), event.position).y;
}

}  // namespace Tessel
