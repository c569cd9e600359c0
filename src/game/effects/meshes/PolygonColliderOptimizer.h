#pragma once

#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Leaves out the points that lie within `tolerance` of the line through those that stay.
Polygon SimplifyPolyline(const Polygon& points, float tolerance);

// Simplifies the collider beside it. Next to a `DynamicMeshObject` it fits the sprite's outline to the unit quad.
// Templates store no computed paths, so it does this once, when its node is first active.
class PolygonColliderOptimizer : public Component {
 public:
  void Optimize();
  void GenBoxPathByDyMesh();

  void Describe(Fields& fields) override;

  float tolerance = 0;

 private:
  void OnStart() override { Optimize(); }
  void SetSimplifiedPaths(Vec2 size) const;

  std::optional<std::vector<Polygon>> _originalPaths;
};

}  // namespace Tessel
