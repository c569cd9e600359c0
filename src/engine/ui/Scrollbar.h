#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ScrollRect;

// Shows and sets a scroll position from 0 (left, bottom) to 1 (right, top). It works without a handle too.
class Scrollbar : public Selectable, public DragHandler {
 public:
  float Value() const { return _value; }
  void SetValue(float value);
  // The handle's share of the track.
  float Size() const { return _size; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  Signal<float> onValueChanged;

 protected:
  void OnEnable() override { PlaceHandle(); }

 private:
  friend class ScrollRect;

  void Attach(ScrollRect& view, Axis axis);
  void Show(float value, float size);
  float HandleStart() const { return Clamp01(_value) * (1 - _size); }
  void PlaceHandle();

  float _value = 0;
  float _size = 0.2f;
  Axis _axis = Axis::Vertical;
  Handle<RectTransform> _handle;
  Handle<ScrollRect> _view;
  float _grip = 0;  // from the handle's start to where it is held, as a share of the track
};

}  // namespace engine
