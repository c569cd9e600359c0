/*
 * Selects the node of a pressed control, but only while that control is interactable, active and
 * enabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Fields.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (CanAct()) EventSystem::Select(&GetNode());
}

void Selectable::Describe(Fields& fields) {
  fields.Add("interactable", _interactable);
}

}  // namespace engine
