/*
 * Tells which polygon areas cover a world point. Enabling a collider enters it in a shared map
 * under a fresh, rising number and disabling takes it out, so walking the map gives the order of
 * enabling. AllAt asks each entry, and Contains brings the point into the node's plane and counts
 * edge crossings against the paths or, when there are none, the sprite's outline.
 */
#include "engine/render/PolygonCollider.h"

#include <map>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentType<PolygonCollider> kType("PolygonCollider");

uint64_t timesEnabled = 0;

std::map<uint64_t, PolygonCollider*>& Enabled() {
  static std::map<uint64_t, PolygonCollider*> colliders;
  return colliders;
}

// A ray from a point inside crosses an odd number of edges.
bool Encloses(const std::vector<Polygon>& paths, Vec2 point) {
  bool isInside = false;
  for (const Polygon& path : paths) {
    for (size_t i = 0; i < path.size(); ++i) {
      const Vec2& a = path[i];
      const Vec2& b = path[(i + 1) % path.size()];
      // Skips edges whose ends lie on the same side of the point's height. That includes
      // horizontal ones, so the division below never gets a zero divisor.
      if ((a.y > point.y) == (b.y > point.y)) continue;
      if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) isInside = !isInside;
    }
  }
  return isInside;
}

}  // namespace

std::vector<Handle<PolygonCollider>> PolygonCollider::AllAt(Vec2 worldPoint) {
  std::vector<Handle<PolygonCollider>> hits;
  for (const auto& [order, collider] : Enabled()) {
    if (collider->Contains(worldPoint)) hits.emplace_back(collider);
  }
  return hits;
}

bool PolygonCollider::Contains(Vec2 worldPoint) const {
  const Mat4& toWorld = GetNode().LocalToWorld();
  const glm::mat2 axes{Vec2(toWorld[0]), Vec2(toWorld[1])};
  // A node scaled to zero along an axis covers no area, and its matrix has no inverse.
  if (glm::determinant(axes) == 0) return false;

  const Vec2 point = glm::inverse(axes) * (worldPoint - Vec2(toWorld[3]));
  if (!_paths.empty()) return Encloses(_paths, point);

  const auto* renderer = GetNode().FindComponent<SpriteRenderer>();
  if (!renderer || !renderer->GetSprite()) return false;
  // The flip is applied to the point, which spares flipping every point of the outline.
  return Encloses(renderer->GetSprite()->Outline(), point * Vec2(renderer->FlipScale()));
}

void PolygonCollider::Describe(Fields& fields) {
  fields.Add("points", _authoredPath);
  fields.Carry(_paths);
}

void PolygonCollider::OnCreate() {
  // Authored points only fill a gap: paths that are already there stay.
  if (_paths.empty() && !_authoredPath.empty()) _paths.push_back(_authoredPath);
}

void PolygonCollider::OnEnable() {
  _enabledAs = ++timesEnabled;
  Enabled()[_enabledAs] = this;
}

void PolygonCollider::OnDisable() {
  Enabled().erase(_enabledAs);
}

}  // namespace engine
