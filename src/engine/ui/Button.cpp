/*
 * Pointer clicks count only while `CanAct()` holds; calling `onClick()` directly skips that check.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

const ComponentType<Button> kButtonType("Button");

void Button::OnPointerClick(const PointerEvent& event) {
  if (CanAct()) onClick();
}

}  // namespace engine
