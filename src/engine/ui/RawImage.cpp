/*
 * Draws a texture as a single quad over the node's local rectangle, with texture coordinates from
 * 0 to 1 on both axes and the graphic's own colour.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace engine {

const ComponentType<RawImage> kRawImageType("RawImage");

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("texture", _texture);
}

void RawImage::BuildMesh(std::vector<Vertex>& vertices) {
  AddQuad(vertices, GetRectTransform().LocalRect(), {0, 0, 1, 1}, GetColor());
}

Texture* RawImage::MainTexture() const {
  return _texture.Get();
}

}  // namespace engine
