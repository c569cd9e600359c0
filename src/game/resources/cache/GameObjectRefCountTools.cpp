/*
 * Carries a template's key on a node, registers the node as a user of that key's entry when it is
 * created, and looks up nodes by name.
 */
#include "game/resources/cache/GameObjectRefCountTools.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/resources/cache/GameObjectManager.h"

namespace Tessel {

void GameObjectRefCountTools::SetDicKey(const std::string& key) {
  if (!key.empty()) _key = key;
}

void GameObjectRefCountTools::Describe(Fields& fields) {
  fields.Carry(_key);
}

void GameObjectRefCountTools::OnCreate() {
  GameObjectManager::GetIns().AddSelf2RefDic(GetNode(), _key);
}

Handle<Node> GameObjectRefCountTools::FindTransByName(std::string_view name) {
  if (_allChildren.empty()) InitAllChildren(GetNode());
  return ValueOr(_allChildren, ToLower(name));
}

void GameObjectRefCountTools::InitAllChildren(Node& node) {
  // An existing name is kept, so of several equal names the first in depth-first order wins,
  // parents before children.
  _allChildren.try_emplace(ToLower(node.Name()), &node);
  for (const Ref<Node>& child : node.Children()) InitAllChildren(*child);
}

}  // namespace Tessel
