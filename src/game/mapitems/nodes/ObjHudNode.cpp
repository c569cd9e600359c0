/*
 * Registers the component type and lists its four distances as fields, each under its own name.
 */
#include "game/mapitems/nodes/ObjHudNode.h"

#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<ObjHudNode> kType("ObjHudNode");

}  // namespace

void ObjHudNode::Describe(Fields& fields) {
  fields.Add("left", left);
  fields.Add("top", top);
  fields.Add("right", right);
  fields.Add("down", down);
}

}  // namespace Tessel
