#pragma once

#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"
#include "engine/ui/Alignment.h"

namespace engine {

class DrawQueue;
class Material;
class Texture;

// Something that a canvas draws in its node's rectangle and that the pointer can hit, however transparent it is.
// Disabling it leaves the node's children as they are.
class Graphic : public Component, public Tintable {
 public:
  // What the canvas knows about the place where a graphic is drawn.
  struct Placement {
    Mat4 toCanvas;
    float alpha = 1;
    float pixelsPerUnit = 1;
    Vec2 screenCenter;  // the canvas's origin in pixels
  };

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { Change(_color, color); }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
  Color Tint() const override { return _color; }
  void SetTint(Color color) override { SetColor(color); }

  // Empty for the default material.
  const Ref<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Ref<Material> material) { _material = std::move(material); }

  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // What layouts and fitters give it when they can.
  virtual float PreferredSize(Axis axis) { return 0; }

  void Draw(DrawQueue& queue, Placement placement);
  void Describe(Fields& fields) override;

 protected:
  // Called before each draw: the moment to notice outside changes, or to adjust the placement.
  virtual void Prepare(Placement& placement) {}
  // Appends quads in the node's space, four vertices each.
  virtual void BuildMesh(std::vector<Vertex>& vertices) = 0;
  // Null for a solid colour.
  virtual Texture* MainTexture() const = 0;

  static void AddQuad(std::vector<Vertex>& vertices, const Rect& rect, const Rect& uv, Color32 color);
  void InvalidateMesh() { _meshIsStale = true; }

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    InvalidateMesh();
  }

 private:
  Color _color;
  Ref<Material> _material;
  bool _raycastTarget = true;

  std::vector<Vertex> _mesh;
  Rect _meshRect;
  bool _meshIsStale = true;
};

}  // namespace engine
