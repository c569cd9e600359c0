/*
 * Turns the pointer's place along a track into a value between two bounds, and the value back into
 * anchors for a fill and a handle. Press and drag both end in SetValue, which clamps, shows the
 * value and then reports a change.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Track.h"

namespace engine {

const ComponentType<Slider> kSliderType("Slider");

void Slider::SetValue(float value) {
  const float before = std::exchange(_value, Clamp(value, _min, _max));
  ShowValue();
  if (_value != before) onValueChanged(_value);
}

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  // Brings the old value into the new range and places the parts again even if it stays: 5 is
  // halfway in 0 to 10, but a quarter in 0 to 20.
  SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanAct()) return;

  // The fill's track stands in for a missing handle, and the slider's own rectangle for both.
  const Handle<RectTransform>& part = _handle ? _handle : _fill;
  SetValue(Lerp(_min, _max, ShareOfTrack(part ? TrackOf(*part) : GetRectTransform(), _axis, event.position)));
}

void Slider::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("value", _value);
  fields.Add("min", _min);
  fields.Add("max", _max);
  fields.Add("axis", _axis);
  fields.Add("fill", _fill);
  fields.Add("handle", _handle);
}

void Slider::ShowValue() {
  const float share = InverseLerp(_min, _max, _value);
  if (_fill) AnchorOnTrack(*_fill, _axis, 0, share);
  if (_handle) AnchorOnTrack(*_handle, _axis, share, share);
}

}  // namespace engine
