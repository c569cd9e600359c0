/*
 * Keeps shader values in three flat lists of id and value, one list for each kind. Setting
 * overwrites an entry with the same id or else appends one, so an id occurs at most once in a
 * list. Reading is a linear scan, and the getters build on the finders.
 */
#include "engine/render/PropertyBlock.h"

namespace engine {
namespace {

// The return type follows the constness of the list, so const finders get a pointer to const.
template <class Entries>
auto Find(Entries& entries, PropertyId id) -> decltype(&entries.front().second) {
  for (auto& [key, value] : entries) {
    if (key == id) return &value;
  }
  return nullptr;
}

template <class T>
void Set(std::vector<std::pair<PropertyId, T>>& entries, PropertyId id, T value) {
  if (T* existing = Find(entries, id)) {
    *existing = std::move(value);
  } else {
    entries.emplace_back(id, std::move(value));
  }
}

}  // namespace

void PropertyBlock::Clear() {
  _vectors.clear();
  _textures.clear();
  _matrices.clear();
}

void PropertyBlock::SetVector(PropertyId id, const Vec4& value) {
  Set(_vectors, id, value);
}

void PropertyBlock::SetTexture(PropertyId id, Ref<Texture> texture) {
  Set(_textures, id, std::move(texture));
}

void PropertyBlock::SetMatrix(PropertyId id, const Mat4& value) {
  Set(_matrices, id, value);
}

Color PropertyBlock::GetColor(PropertyId id) const {
  const Vec4 value = GetVector(id);
  return {value.r, value.g, value.b, value.a};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
  const Vec4* value = FindVector(id);
  return value ? *value : Vec4(0);
}

// The pointer leads into the list: setting a new vector id may move the entries, and Clear ends
// them.
const Vec4* PropertyBlock::FindVector(PropertyId id) const {
  return Find(_vectors, id);
}

Texture* PropertyBlock::FindTexture(PropertyId id) const {
  const Ref<Texture>* texture = Find(_textures, id);
  return texture ? texture->Get() : nullptr;
}

const Mat4* PropertyBlock::FindMatrix(PropertyId id) const {
  return Find(_matrices, id);
}

}  // namespace engine
