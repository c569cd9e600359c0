/*
 * Converts positions, rotations and scales between a node's local space and the world. Setters
 * store only local values and mark the cached matrix stale from the node down; LocalToWorld
 * rebuilds it on demand, parents first. World setters convert through the parent and end in the
 * local ones.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

Vec3 Unscale(Vec3 value, Vec3 scale) {
  const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  if (_localPosition == position) return;

  _localPosition = position;
  InvalidateTransform();
  if (_rect) _rect->FollowLocalPosition();
}

void Node::SetLocalScale(Vec3 scale) {
  if (_localScale == scale) return;

  _localScale = scale;
  InvalidateTransform();
}

void Node::SetLocalRotation(Quat rotation) {
  if (_localRotation == rotation) return;

  _localRotation = rotation;
  InvalidateTransform();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Node::Rotation() const {
  return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
  return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

const Mat4& Node::LocalToWorld() const {
  if (!_transformIsStale) return _localToWorld;

  // Rotation times scale, with the position put in the last column: a point is scaled, turned,
  // then moved. ToLocal undoes these steps in reverse.
  Mat4 local = glm::scale(glm::mat4_cast(_localRotation), _localScale);
  local[3] = Vec4(_localPosition, 1);
  _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  _transformIsStale = false;
  ++_transformVersion;
  return _localToWorld;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

uint32_t Node::TransformVersion() const {
  if (_transformIsStale) LocalToWorld();
  return _transformVersion;
}

// Below a stale node everything is stale already.
void Node::InvalidateTransform() {
  // This holds because LocalToWorld refreshes the parent before it clears its own flag, and Attach
  // marks a moved node.
  if (std::exchange(_transformIsStale, true)) return;
  for (const Ref<Node>& child : _children) child->InvalidateTransform();
}

void Node::AttachInPlace(Node* parent) {
  // Read before Attach changes the parent they depend on. The local values are then derived anew:
  // a world scale of 6 under a parent of 2 becomes 3.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  Attach(parent);
  SetPosition(position);
  SetRotation(rotation);
  SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
}

}  // namespace engine
