/*
 * Registers the EggsNode component type under its own name.
 */
#include "game/mapitems/nodes/EggsNode.h"

#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<EggsNode> kType("EggsNode");

}  // namespace

}  // namespace Tessel
