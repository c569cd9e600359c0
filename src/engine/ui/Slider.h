#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value in a range, chosen by pressing or dragging along a track. It grows to the right, or upwards.
class Slider : public Selectable, public DragHandler {
 public:
  float Value() const { return _value; }
  // Clamped to the range.
  void SetValue(float value);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  Signal<float> onValueChanged;

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue();

  float _value = 0;
  float _min = 0;
  float _max = 1;
  Axis _axis = Axis::Horizontal;
  Handle<RectTransform> _fill;
  Handle<RectTransform> _handle;
};

}  // namespace engine
