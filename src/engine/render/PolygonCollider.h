#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

// An area of a node's plane that can be picked. Until it is given paths, it is the outline of the node's sprite.
class PolygonCollider : public Component {
 public:
  // Every enabled collider on an active node that covers the point, in the order they were enabled. z is ignored.
  static std::vector<Handle<PolygonCollider>> AllAt(Vec2 worldPoint);

  // In the node's space. Where paths overlap they make a hole.
  const std::vector<Polygon>& Paths() const { return _paths; }
  void SetPaths(std::vector<Polygon> paths) { _paths = std::move(paths); }
  bool Contains(Vec2 worldPoint) const;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Polygon _authoredPath;
  std::vector<Polygon> _paths;
  uint64_t _enabledAs = 0;
};

}  // namespace engine
