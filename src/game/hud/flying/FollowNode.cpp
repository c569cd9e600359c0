/*
 * Registers `FollowNode` by name as a component type without fields.
 */
#include "game/hud/flying/FollowNode.h"

#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<FollowNode> kType("FollowNode");

}  // namespace

}  // namespace Tessel
