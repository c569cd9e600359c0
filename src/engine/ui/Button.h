#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

// Raises `onClick` when it is tapped. Code clicks it by calling `onClick()`.
class Button : public Selectable, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

  Signal<> onClick;
};

}  // namespace engine
