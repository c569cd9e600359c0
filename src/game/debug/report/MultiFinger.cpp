/*
 * Polls the touches and the F12 key on each update and opens the report panel from either. The
 * swipe test compares current touches with positions stored in an earlier update, so
 * `_oldPositions` has to persist between calls.
 */
#include "game/debug/report/MultiFinger.h"

#include <algorithm>

#include "engine/device/Input.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr float kSwipePixels = 256;

bool AnyTouchIs(TouchPhase phase) {
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) { return touch.phase == phase; });
}

}  // namespace

void MultiFinger::OnUpdate() {
  ThreeFingerDetect();
  if (Input::WasPressed(Key::F12)) KeyDownHandler();
}

void MultiFinger::ThreeFingerDetect() {
  const std::vector<Touch>& touches = Input::Touches();
  // Exactly three: a fourth finger suspends the detection.
  if (touches.size() != kFingerCount) return;

  if (AnyTouchIs(TouchPhase::Began)) std::ranges::transform(touches, _oldPositions.begin(), &Touch::position);
  if (!AnyTouchIs(TouchPhase::Moved)) return;

  for (size_t i = 0; i < kFingerCount; ++i) {
    // Each finger must pass the limit, to the left or right; moves of 300, 280 and 256 do not
    // count.
    if (std::abs(touches[i].position.x - _oldPositions[i].x) <= kSwipePixels) return;
  }
  TouchHandler();
}

void MultiFinger::ShowHandler() {
  UICollection::GetIns().OpenUI(UIPanel::MultiFinger, /*anim=*/false);
}

}  // namespace Tessel
