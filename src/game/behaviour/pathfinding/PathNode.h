#pragma once

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

// A cell that the path search has come to, with the best walk to it that is known.
class PathNode : public Object {
 public:
  static Ref<PathNode> applyNode(const PathPos& pos);
  static void reclaimNode(PathNode& node);

  const PathPos& Point() const { return _point; }
  int X() const { return _point.X(); }
  int Y() const { return _point.Y(); }
  int PosKey() const { return _point.PosKey(); }
  bool isSamePos(const PathPos& pos) const { return _point.isSamePos(pos); }
  bool isSamePos(const PathNode* node) const { return node && isSamePos(node->_point); }
  int F() const { return G + H; }

  int G = 0;  // The cost from the start.
  int H = 0;  // The estimated cost to the end.
  Handle<PathNode> SourceNode;

 private:
  PathPos _point;
};

}  // namespace Tessel
