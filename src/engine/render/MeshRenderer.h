#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Shows a mesh, at first the unit quad. Each material draws the sub-mesh of its index, or else the last.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() : Renderer(Material::DefaultModel()) {}

  const Ref<Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

  void Describe(Fields& fields) override;

 protected:
  Bounds LocalBounds() const override;
  void DrawSurface(DrawQueue& queue, const Surface& surface) override;

 private:
  Ref<Mesh> _mesh = &Mesh::UnitQuad();
};

}  // namespace engine
