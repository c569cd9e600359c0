/*
 * Moves a node up and down and tilts it by two independent sine waves, whose phases advance with
 * frame time and pause while the node is out of sight.
 */
#include "game/orders/ship/ShipFloat.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

const ComponentType<ShipFloat> kType("ShipFloat");

}  // namespace

void ShipFloat::Describe(Fields& fields) {
  fields.Add("floatLimit", m_floatLimit);
  fields.Add("floatSpeed", m_floatSpeed);
  fields.Add("rotateLimit", m_roateLimit);
  fields.Add("rotateSpeed", m_roateSpeed);
}

void ShipFloat::OnUpdate() {
  if (!_isVisible) return;

  Node& node = GetNode();
  _floatTime += Clock::DeltaTime() * m_floatSpeed;
  // The sine is added to the current height, while the angle below is set outright and replaces
  // any tilt around z.
  node.SetLocalPosition(node.LocalPosition() + Vec3(0, std::sin(_floatTime) * m_floatLimit, 0));

  _rotateTime += Clock::DeltaTime() * m_roateSpeed;
  Vec3 angles = node.LocalEulerAngles();
  angles.z = std::sin(_rotateTime) * m_roateLimit;
  node.SetLocalEulerAngles(angles);
}

}  // namespace Tessel
