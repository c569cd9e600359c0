/*
 * Draws a graphic from a cached mesh that is rebuilt only when something it depends on has
 * changed. Draw first compares the rectangle, then lets the subclass mark the mesh stale or adjust
 * its own copy of the placement, and only then rebuilds and queues the quads.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/DrawQueue.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

constexpr size_t kQuadVertices = std::tuple_size_v<Quad>;

std::span<const uint32_t> IndicesForQuads(size_t quads) {
  // The list grows to the largest mesh so far, and each call returns its beginning. Growing may
  // move it, so a span holds only until the next call.
  static std::vector<uint32_t> indices;
  for (size_t quad = indices.size() / kQuadIndices.size(); quad < quads; ++quad) {
    for (const uint32_t index : kQuadIndices) indices.push_back(static_cast<uint32_t>(quad * kQuadVertices + index));
  }
  return std::span(indices).first(quads * kQuadIndices.size());
}

// The result is good until the next call.
std::span<const Vertex> Faded(std::span<const Vertex> vertices, float alpha) {
  if (alpha >= 1) return vertices;

  static std::vector<Vertex> faded;
  // Fading works on a copy, so the cached mesh keeps its full alpha: 200 at half alpha is drawn as
  // 100.
  faded.assign(vertices.begin(), vertices.end());
  for (Vertex& vertex : faded) vertex.color.a = static_cast<uint8_t>(RoundToInt(vertex.color.a * alpha));
  return faded;
}

}  // namespace

void Graphic::Draw(DrawQueue& queue, Placement placement) {
  // A transparent graphic skips the rebuild as well; its mesh stays stale until it shows again.
  if (_color.a <= 0) return;

  Change(_meshRect, GetRectTransform().LocalRect());
  Prepare(placement);
  if (_meshIsStale) {
    _mesh.clear();
    BuildMesh(_mesh);
    _meshIsStale = false;
  }
  if (_mesh.empty()) return;

  // Asked for after the mesh is built, so a texture replaced during building is the new one here.
  Texture* texture = MainTexture();
  queue.Use(_material ? *_material : Material::DefaultUi(), texture ? texture : &Texture::White());
  queue.Add(Faded(_mesh, placement.alpha), IndicesForQuads(_mesh.size() / kQuadVertices), &placement.toCanvas);
}

void Graphic::Describe(Fields& fields) {
  fields.Add("color", _color);
  fields.Add("material", _material);
  fields.Add("raycastTarget", _raycastTarget);
}

void Graphic::AddQuad(std::vector<Vertex>& vertices, const Rect& rect, const Rect& uv, Color32 color) {
  const Quad quad = MakeQuad(rect.Min(), rect.Max(), color, uv.Min(), uv.Max());
  vertices.insert(vertices.end(), quad.begin(), quad.end());
}

}  // namespace engine
