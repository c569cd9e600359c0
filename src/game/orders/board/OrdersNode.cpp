/*
 * Registers the `OrdersNode` component type with the engine by name.
 */
#include "game/orders/board/OrdersNode.h"

#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<OrdersNode> kType("OrdersNode");

}  // namespace

}  // namespace Tessel
