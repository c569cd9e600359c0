/*
 * Connects a map record to its view, deciding at construction whether the link also keeps the view
 * alive.
 */
#include "game/map/model/MDisplay.h"

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Tessel {

DisplayLink::DisplayLink(MDisplay* view) {
  auto* object = dynamic_cast<Object*>(view);
  _observed = object;
  if (!dynamic_cast<Component*>(object)) _owned = object;
}

MDisplay* DisplayLink::operator->() const {
  return &dynamic_cast<MDisplay&>(*_observed);
}

Handle<Node> DisplayLink::GetNode() const {
  return *this ? (*this)->DisplayObject() : nullptr;
}

void DisplayLink::UpdateView() const {
  if (*this) (*this)->updateView();
}

void DisplayLink::UpdatePos() const {
  if (*this) (*this)->updatePos();
}

void DisplayLink::Dispose() {
  // The view is disposed of before the link is emptied, since emptying may release the last
  // reference to it.
  if (*this) (*this)->disposeView();
  *this = {};
}

}  // namespace Tessel
