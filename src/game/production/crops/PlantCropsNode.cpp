/*
 * Registers PlantCropsNode as a component type under its own name.
 */
#include "game/production/crops/PlantCropsNode.h"

#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<PlantCropsNode> kType("PlantCropsNode");

}  // namespace

}  // namespace Tessel
