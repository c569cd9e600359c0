/*
 * Keeps a scroll position and a handle size, and places the handle on its track from the two. A
 * press or drag turns the pointer into a position for SetValue, which shows it and then moves the
 * attached view, while Show by itself leaves the view alone.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Track.h"

namespace engine {

const ComponentType<Scrollbar> kScrollbarType("Scrollbar");

// The view is moved even for an unchanged value: its content may have changed since it last showed its position.
void Scrollbar::SetValue(float value) {
  // Listeners run inside Show and may drop the last other reference to this bar, which is still
  // read afterwards.
  const Ref<Scrollbar> keepAlive = this;
  Show(value, _size);
  if (_view) _view->SetNormalizedPosition(_axis, value);
}

void Scrollbar::Attach(ScrollRect& view, Axis axis) {
  _view = &view;
  _axis = axis;
}

void Scrollbar::Show(float value, float size) {
  // The value is kept as given, even beyond 0 to 1; HandleStart clamps it for the handle.
  const float before = std::exchange(_value, value);
  _size = Clamp01(size);
  PlaceHandle();
  if (!Approximately(value, before)) onValueChanged(value);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!CanAct() || !_handle) return;

  _grip = ShareOfTrack(TrackOf(*_handle), _axis, event.position) - HandleStart();
  if (_grip >= 0 && _grip <= _size) return;

  // A press beside the handle takes it by its middle, so the drag centres it there as far as the
  // track allows.
  _grip = _size / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (!CanAct() || !_handle || _size >= 1) return;

  // The handle's start has only 1 - size of the track to travel: with size 0.2, grip 0.1 and the
  // pointer at 0.5, the value is 0.4 / 0.8 = 0.5. A full size would divide by zero and has
  // returned above.
  SetValue(Clamp01((ShareOfTrack(TrackOf(*_handle), _axis, event.position) - _grip) / (1 - _size)));
}

void Scrollbar::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields.Add("value", _value);
  fields.Add("size", _size);
  fields.Add("axis", _axis);
  fields.Add("handle", _handle);
}

void Scrollbar::PlaceHandle() {
  if (_handle) AnchorOnTrack(*_handle, _axis, HandleStart(), HandleStart() + _size);
}

}  // namespace engine
