/*
 * Measures the box around a node's mesh renderers and builds a flat rectangular mesh. The
 * measuring code first gathers renderers, from the direct children or from the whole tree, then
 * grows one box over them.
 */
#include "game/framework/util/GameUtil.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Tessel {
namespace {

// Looks one level down only and takes at most one renderer per child; the root's own renderer is
// left out.
std::vector<Handle<MeshRenderer>> RenderersOfChildren(const Node& root) {
  std::vector<Handle<MeshRenderer>> renderers;
  for (const Ref<Node>& child : root.Children()) {
    if (const auto renderer = child->GetComponent<MeshRenderer>()) renderers.push_back(renderer);
  }
  return renderers;
}

}  // namespace

Bounds GameUtil::GetBoundsOfObject(const Node* root, bool onlySubChild) {
  // A null root gives a fixed box around the origin, whereas a root without renderers gives a
  // default Bounds.
  if (!root) return Bounds::FromCenter(Vec3(0), Vec3(1));

  const auto renderers = onlySubChild ? RenderersOfChildren(*root) : root->GetComponentsInChildren<MeshRenderer>();
  if (renderers.empty()) return {};

  // Starting from a real box keeps the result to the renderers alone. The loop includes the first
  // one again, which changes nothing.
  Bounds bounds = renderers.front()->WorldBounds();
  for (const Handle<MeshRenderer>& renderer : renderers) {
    bounds.Include(renderer->WorldBounds().min);
    bounds.Include(renderer->WorldBounds().max);
  }
  return bounds;
}

Ref<Mesh> GameUtil::CreatePlaneMesh(float width, float height) {
  const Vec3 positions[] = {{-width, -height, 0}, {width, -height, 0}, {-width, height, 0}, {width, height, 0}};
  const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  // Both triangles share the edge between corners 1 and 2 and wind counter-clockwise seen from
  // positive z. Keep the same winding for both, or they would face opposite ways.
  const int triangles[] = {1, 2, 0, 3, 2, 1};

  Ref<Mesh> mesh = MakeRef<Mesh>();
  mesh->SetPositions(positions);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(triangles);
  return mesh;
}

}  // namespace Tessel
