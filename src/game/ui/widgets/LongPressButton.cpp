/*
 * Turns a held press into timed events on top of MyButton. A press resets two timers, which
 * OnUpdate advances while IsPressing() holds: one fires onLongClick once, the other fires
 * onLongPress again and again.
 */
#include "game/ui/widgets/LongPressButton.h"

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

// Seconds.
constexpr float kLongPress = 0.2f;
constexpr float kShortInterval = 0.02f;
constexpr float kSpeedUpStep = 0.008f;

const ComponentType<LongPressButton> kType("LongPressButton");

}  // namespace

void LongPressButton::Describe(Fields& fields) {
  MyButton::Describe(fields);
  fields.Add("speedUp", _speedUp);
}

void LongPressButton::OnPointerDown(const PointerEvent& event) {
  MyButton::OnPointerDown(event);
  _pressTime = 0;
  _longPressTime = 0;
  _hasInvokeLongClick = false;
  _longPressMaxTime = kLongPress;
  onDown();
}

void LongPressButton::OnUpdate() {
  if (!IsPressing()) return;

  _pressTime += Clock::DeltaTime();
  if (_pressTime > kLongPress && !_hasInvokeLongClick) {
    _hasInvokeLongClick = true;
    onLongClick();
  }

  _longPressTime += Clock::DeltaTime();
  if (_longPressTime <= _longPressMaxTime) return;

  _longPressTime = 0;
  onLongPress();
  // Waits shrink from 0.2 s to 0.192, 0.184 and so on; the last step goes from 0.024 to about
  // 0.016, after which they stay constant.
  if (_speedUp && _longPressMaxTime > kShortInterval) _longPressMaxTime -= kSpeedUpStep;
}

void LongPressButton::OnPointerUp(const PointerEvent& event) {
  // Must come before the base call, which clears the pressing state; a press already ended by
  // OnDisable gives no second onUp.
  if (IsPressing()) onUp();
  MyButton::OnPointerUp(event);
}

void LongPressButton::OnPointerClick(const PointerEvent& event) {
  if (!_hasInvokeLongClick) MyButton::OnPointerClick(event);
}

void LongPressButton::OnPointerExit(const PointerEvent& event) {
  MyButton::OnPointerExit(event);
  onExit();
}

void LongPressButton::OnDisable() {
  if (IsPressing()) onUp();
  MyButton::OnDisable();
}

}  // namespace Tessel
