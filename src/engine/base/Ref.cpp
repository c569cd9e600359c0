/*
 * Keeps two counts: an object's owners, moved by `RefBase`, and the users of its lifeline, which
 * are its handles plus the object itself. When the last owner goes, the object is expired and then
 * deleted, while the lifeline stays until the last handle lets go.
 */
#include "engine/base/Ref.h"

#include <string>

namespace engine {

void detail::ReleaseLifeline(Lifeline* lifeline) noexcept {
  if (lifeline && --lifeline->users == 0) delete lifeline;
}

void detail::ThrowEmptyPointer(const char* pointerKind) {
  throw EmptyPointerError(std::string("an empty ") + pointerKind + " was followed");
}

Object::~Object() {
  Expire();
}

void Object::Expire() noexcept {
  _expired = true;
  if (!_lifeline) return;

  _lifeline->object = nullptr;
  detail::ReleaseLifeline(std::exchange(_lifeline, nullptr));
}

RefBase::RefBase(Object* object) noexcept : _object(object) {
  if (_object) ++_object->_owners;
}

void RefBase::Reset() noexcept {
  Object* object = _object;
  // Cleared before the delete, so that a destructor reaching back to this pointer finds it empty.
  _object = nullptr;
  if (!object || --object->_owners != 0) return;

  // The destructors must find the handles empty, and may hold a passing `Ref` to their own object.
  object->Expire();
  // A passing `Ref` now takes the count to 2 and back to 1, not to 0 and a second delete.
  object->_owners = 1;
  delete object;
}

RefBase& RefBase::operator=(const RefBase& other) noexcept {
  return *this = RefBase(other);
}

// The previous object goes last: its destructor may look at this pointer, or own `other`.
RefBase& RefBase::operator=(RefBase&& other) noexcept {
  RefBase previous(std::move(other));
  std::swap(_object, previous._object);
  return *this;
}

HandleBase::HandleBase(Object* object) {
  if (!object || object->_expired) return;

  // The 1 is the object's own share, which Expire gives up.
  if (!object->_lifeline) object->_lifeline = new detail::Lifeline{object, 1};
  _lifeline = object->_lifeline;
  ++_lifeline->users;
}

HandleBase::HandleBase(const HandleBase& other) noexcept : _lifeline(other._lifeline) {
  if (_lifeline) ++_lifeline->users;
}

void HandleBase::Reset() noexcept {
  detail::ReleaseLifeline(_lifeline);
  _lifeline = nullptr;
}

HandleBase& HandleBase::operator=(const HandleBase& other) noexcept {
  return *this = HandleBase(other);
}

HandleBase& HandleBase::operator=(HandleBase&& other) noexcept {
  HandleBase previous(std::move(other));
  std::swap(_lifeline, previous._lifeline);
  return *this;
}

}  // namespace engine
