/*
 * Makes the parent nodes for map UI on first use and keeps each in a function-local static, so
 * that later calls share it.
 */
#include "game/mapitems/MapItemUtils.h"

#include "engine/scene/Node.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"

namespace Tessel {
namespace {

// Takes the static handle by reference to fill it; a handle that tests empty again gets a new
// node.
Handle<Node> EnsureRoot(Handle<Node>& root, const char* name, UIOrder layer) {
  if (!root) root = Node::CreateRect(name, UICollection::GetIns().LayerRoot(layer).Get());
  return root;
}

}  // namespace

Handle<Node> MapItemUtils::UIRoot() {
  static Handle<Node> root;
  return EnsureRoot(root, "SceneUIRoot", UIOrder::Map);
}

Handle<Node> MapItemUtils::EffectRoot() {
  static Handle<Node> root;
  return EnsureRoot(root, "SceneEffectRoot", UIOrder::Map);
}

Handle<Node> MapItemUtils::FlyRoot() {
  static Handle<Node> root;
  return EnsureRoot(root, "FlyRoot", UIOrder::Top);
}

}  // namespace Tessel
