/*
 * Holds the look of a text's shadow or outline and has the text on the same node build its mesh
 * anew when the colour changes.
 */
#include "engine/ui/Shadow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace engine {

const ComponentType<Shadow> kShadowType("Shadow");
const ComponentType<Outline> kOutlineType("Outline");

void Shadow::SetEffectColor(const Color& color) {
  _color = color;
  RedrawText();
}

void Shadow::Describe(Fields& fields) {
  fields.Add("color", _color);
  fields.Add("distance", _distance);
}

void Shadow::RedrawText() {
  // A node without a text has nothing to redraw.
  if (auto* text = GetNode().FindComponent<Text>()) text->InvalidateMesh();
}

void Outline::Describe(Fields& fields) {
  Shadow::Describe(fields);
  fields.Add("width", _width);
}

}  // namespace engine
