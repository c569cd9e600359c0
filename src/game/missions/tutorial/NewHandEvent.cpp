/*
 * Converts a press from screen space to canvas space, tests it against the highlighted area and
 * hands it to one of two callbacks.
 */
#include "game/missions/tutorial/NewHandEvent.h"

#include "engine/ui/Canvas.h"
#include "game/ui/UICollection.h"

namespace Tessel {

void NewHandEvent::PassEvent(const PointerEvent& eventData, NewHandEventType eventType) const {
  const Vec2 point = Canvas::ScreenToLocal(UICollection::GetIns().UICanvas()->GetNode(), eventData.position);
  (IsInside(point) ? _guideAreaClickCallback : _maskClickCallback)(eventData, eventType);
}

bool NewHandEvent::IsInside(Vec2 point) const {
  // Folding both axes to positive lets one comparison cover opposite edges.
  const Vec2 away = glm::abs(point - CenterPos);
  const Vec2 half = Size * 0.5f;
  return MaskType == NewHandMaskType::Circle ? glm::length(away) < half.x : away.x < half.x && away.y < half.y;
}

}  // namespace Tessel
