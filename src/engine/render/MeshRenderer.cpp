/*
 * Queues one sub-mesh for each surface it is asked to draw, placed by the node's matrix; without a
 * mesh or sub-meshes it draws nothing.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawQueue.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const ComponentType<MeshRenderer> kType("MeshRenderer");

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("mesh", _mesh);
}

Bounds MeshRenderer::LocalBounds() const {
  return _mesh ? _mesh->GetBounds() : Bounds();
}

void MeshRenderer::DrawSurface(DrawQueue& queue, const Surface& surface) {
  if (!_mesh || _mesh->SubMeshCount() == 0) return;

  // With two sub-meshes, surface 3 draws sub-mesh 1, the last.
  const int subMesh = std::min(surface.index, _mesh->SubMeshCount() - 1);
  queue.Use(surface.material, nullptr, &surface.block);
  queue.Add(_mesh->Vertices(), _mesh->Triangles(subMesh), &GetNode().LocalToWorld());
}

}  // namespace engine
