#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Marks every node made from a cached template with the template's key, so that it keeps the template loaded and can
// be returned to its pool.
class GameObjectRefCountTools : public Component {
 public:
  const std::string& Key() const { return _key; }
  void SetDicKey(const std::string& key);

  // The first node of that name, in any letter case, as the tree stood at the first call.
  Handle<Node> FindTransByName(std::string_view name);

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void InitAllChildren(Node& node);

  std::string _key;
  std::unordered_map<std::string, Handle<Node>> _allChildren;
};

}  // namespace Tessel
