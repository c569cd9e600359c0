#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace Tessel {

enum class NewHandMaskType { Rect, Circle };
enum class NewHandEventType { Down, Up, Click };

// On the tutorial's cover: takes every pointer event, and tells those in the highlighted area from the rest.
class NewHandEvent : public Component, public PressHandler, public ClickHandler, public DragHandler {
 public:
  using Listener = Callback<void(const PointerEvent&, NewHandEventType)>;

  void SetMaskClickCallback(Listener cb) { _maskClickCallback = std::move(cb); }
  void SetGuideAreaClickCallback(Listener cb) { _guideAreaClickCallback = std::move(cb); }

  void OnPointerDown(const PointerEvent& event) override { PassEvent(event, NewHandEventType::Down); }
  void OnPointerUp(const PointerEvent& event) override { PassEvent(event, NewHandEventType::Up); }
  void OnPointerClick(const PointerEvent& event) override { PassEvent(event, NewHandEventType::Click); }

  // The area, in the root canvas's space. A circle's diameter is the width.
  NewHandMaskType MaskType = NewHandMaskType::Rect;
  Vec2 CenterPos{0};
  Vec2 Size{0};

  // A point on the area's edge lies outside it.
  bool IsInside(Vec2 point) const;

 private:
  void PassEvent(const PointerEvent& eventData, NewHandEventType eventType) const;

  Listener _maskClickCallback;
  Listener _guideAreaClickCallback;
};

}  // namespace Tessel
