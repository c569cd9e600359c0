#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

// Base of the controls. One that is not interactable still takes the pointer and runs its handlers, but does not act.
class Selectable : public Component, public PressHandler, public HoverHandler, public SelectHandler {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  // Makes its node the selected one.
  void OnPointerDown(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  bool CanAct() const { return _interactable && IsActiveAndEnabled(); }

 private:
  bool _interactable = true;
};

}  // namespace engine
