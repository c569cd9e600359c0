/*
 * Thins out collider paths by repeatedly splitting a line at its farthest point. Optimize() takes
 * the paths from the collider, or from the sprite's outline when a DynamicMeshObject is present;
 * both ways store them in _originalPaths, and SetSimplifiedPaths() simplifies, scales and hands
 * them over.
 */
#include "game/effects/meshes/PolygonColliderOptimizer.h"

#include <span>

#include "engine/render/PolygonCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/effects/meshes/DynamicMeshObject.h"
#include "game/effects/meshes/SpriteQuad.h"

namespace Tessel {
namespace {

const ComponentType<PolygonColliderOptimizer> kType("PolygonColliderOptimizer");

float DistanceFromLine(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = Normalized(to - from);
  return glm::length(point - from - along * glm::dot(point - from, along));
}

// Appends the points that stay, except the last.
void AppendCorners(std::span<const Vec2> points, float tolerance, Polygon& corners) {
  size_t farthest = 0;
  float greatest = tolerance;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const float distance = DistanceFromLine(points[i], points.front(), points.back());
    if (distance <= greatest) continue;

    farthest = i;
    greatest = distance;
  }
  // Keeps only the first point, so the split point, which is in both halves, appears once. With
  // tolerance 0.5, the points (0, 0), (1, 1.1), (2, 2), (3, 0) split at (2, 2); (1, 1.1) lies 0.07
  // from the first half's line and is dropped, and (3, 0) is added by SimplifyPolyline().
  if (farthest == 0) return corners.push_back(points.front());

  AppendCorners(points.first(farthest + 1), tolerance, corners);
  AppendCorners(points.subspan(farthest), tolerance, corners);
}

}  // namespace

Polygon SimplifyPolyline(const Polygon& points, float tolerance) {
  if (tolerance <= 0 || points.size() < 3) return points;

  Polygon corners;
  AppendCorners(points, tolerance, corners);
  corners.push_back(points.back());
  return corners;
}

void PolygonColliderOptimizer::Describe(Fields& fields) {
  fields.Add("tolerance", tolerance);
}

void PolygonColliderOptimizer::Optimize() {
  const PolygonCollider* collider = GetNode().FindComponent<PolygonCollider>();
  if (!collider) return;
  if (GetNode().FindComponent<DynamicMeshObject>()) return GenBoxPathByDyMesh();

  // Kept from the first call, so that another call with a new tolerance works from the full paths
  // and not from simplified ones.
  if (!_originalPaths) _originalPaths = collider->Paths();
  SetSimplifiedPaths(/*size=*/{1, 1});
}

void PolygonColliderOptimizer::GenBoxPathByDyMesh() {
  const DynamicMeshObject* mesh = GetNode().FindComponent<DynamicMeshObject>();
  if (!mesh || !mesh->m_Sprite) return;

  _originalPaths = mesh->m_Sprite->Outline();
  SetSimplifiedPaths(SpriteSize(*mesh->m_Sprite));
}

void PolygonColliderOptimizer::SetSimplifiedPaths(Vec2 size) const {
  std::vector<Polygon> paths;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): both callers have just set it.
  for (const Polygon& original : *_originalPaths) {
    // Undoes the scale that GenerateOridLocalScale() gives the node: (1, 0.5) on a 2 by 1 sprite
    // becomes (0.5, 0.5). The tolerance applies before that, in the outline's own units.
    for (Vec2& point : paths.emplace_back(SimplifyPolyline(original, tolerance))) point /= size;
  }
  if (PolygonCollider* collider = GetNode().FindComponent<PolygonCollider>()) collider->SetPaths(std::move(paths));
}

}  // namespace Tessel
