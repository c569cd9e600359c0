#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Tessel {

// A node of a model that a component moves elsewhere, and must put back before the model is pooled.
class BorrowedNode {
 public:
  BorrowedNode() = default;
  explicit BorrowedNode(Node& node)
      : _node(&node),
        _home(node.Parent()),
        _position(node.LocalPosition()),
        _scale(node.LocalScale()),
        _wasActive(node.IsActiveSelf()) {}

  const Handle<Node>& Get() const { return _node; }

  // It stays where it is on screen.
  void MoveUnder(Node* parent) const {
    if (_node && parent && _node->Parent() != parent && !parent->IsInside(*_node))
      _node->SetParent(parent, Keep::World);
  }

  void PutBack() {
    const Handle<Node> node = std::exchange(_node, nullptr);
    if (!node || !_home) return;

    node->SetParent(_home.Get());
    node->SetLocalPosition(_position);
    node->SetLocalScale(_scale);
    node->SetActive(_wasActive);
  }

 private:
  Handle<Node> _node;
  Handle<Node> _home;
  Vec3 _position;
  Vec3 _scale;
  bool _wasActive = true;
};

}  // namespace Tessel
