/*
 * Keeps the list of enabled drawables and gives each one a serial at construction. Each remembers
 * its index in the list, so that OnDisable needs no search.
 */
#include "engine/render/Drawable.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

uint32_t nextSerial = 0;

std::vector<Drawable*>& Enabled() {
  static std::vector<Drawable*> drawables;
  return drawables;
}

}  // namespace

Drawable::Drawable() : _serial(nextSerial++) {}

std::span<Drawable* const> Drawable::All() {
  return Enabled();
}

bool Drawable::IsSeenBy(const Camera& camera) {
  return camera.SeesLayer(GetNode().Layer());
}

void Drawable::Describe(Fields& fields) {
  fields.Add("sortingLayer", _sortingLayer);
  fields.Add("sortingOrder", _sortingOrder);
}

void Drawable::OnEnable() {
  _indexInAll = Enabled().size();
  Enabled().push_back(this);
}

void Drawable::OnDisable() {
  // The last drawable fills the gap, which changes the order. If this one is the last, it is just
  // popped.
  Drawable* last = Enabled().back();
  last->_indexInAll = _indexInAll;
  Enabled()[_indexInAll] = last;
  Enabled().pop_back();
}

}  // namespace engine
