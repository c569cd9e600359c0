// Turns a text's lines into quads whose texels meet the screen's pixels one to one.
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int kSteps = GlyphStyle::kStepsPerPixel;
// Larger glyphs start on whole pixels: their spacing does not suffer, and the sheet holds one picture in place of four.
constexpr float kLargestShiftedPixels = 28;
constexpr float kScaleTolerance = 0.001f;
constexpr float kCaretWidth = 2;

// Glyphs follow a node's scale in doublings only, so that a scale tween does not fill the sheet.
float DetailFor(float scale) {
  return std::exp2(Clamp(Round(std::log2(std::max(scale, 0.5f))), -1.0f, 2.0f));
}

}  // namespace

void Text::Prepare(Placement& placement) {
  RefreshChars();
  if (_sheet != GlyphAtlas::Shared().Sheet()) InvalidateMesh();

  Mat4& toCanvas = placement.toCanvas;
  Change(_pixelsPerUnit, placement.pixelsPerUnit * DetailFor(glm::length(Vec2(toCanvas[1]))));

  const bool isUnscaled = std::abs(toCanvas[0].x - 1) + std::abs(toCanvas[1].y - 1) < kScaleTolerance;
  if (!isUnscaled) return;

  const Vec2 pixel = Vec2(toCanvas[3]) * placement.pixelsPerUnit + placement.screenCenter;
  toCanvas[3] += Vec4((glm::floor(pixel + 0.5f) - pixel) / placement.pixelsPerUnit, 0, 0);
}

void Text::BuildMesh(std::vector<Vertex>& vertices) {
  Arrange();
  _sheet = GlyphAtlas::Shared().Sheet();
  AddLayers(vertices);
  if (_sheet == GlyphAtlas::Shared().Sheet()) return;

  // The sheet ran full on the way, so the first glyphs are on the old one.
  vertices.clear();
  AddLayers(vertices);
  _sheet = GlyphAtlas::Shared().Sheet();
}

Texture* Text::MainTexture() const {
  return _sheet.Get();
}

// Back to front: the shadows, as wide as the widest outline; the outlines, widest first; the face.
void Text::AddLayers(std::vector<Vertex>& vertices) {
  std::vector<Layer> layers;
  float widest = 0;
  for (const Ref<Component>& component : GetNode().Components()) {
    const auto* effect = dynamic_cast<const Shadow*>(component.Get());
    if (!effect || !effect->IsActiveAndEnabled()) continue;

    layers.push_back({effect->EffectColor(), effect->Distance(), effect->Width()});
    widest = std::max(widest, effect->Width());
  }
  std::ranges::stable_sort(layers, std::greater(), [](const Layer& layer) {
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes infinity for out of range.
    return layer.outline > 0 ? layer.outline : TextLayout::kUnlimited;
  });

  for (Layer& layer : layers) {
    if (layer.outline <= 0) layer.outline = widest;
    AddLayer(vertices, layer);
  }
  AddLayer(vertices, {.color = GetColor().WithAlpha(1), .isFace = true});
  if (_caret) AddCaret(vertices);
}

void Text::AddLayer(std::vector<Vertex>& vertices, const Layer& layer) {
  for (const TextLayout::Line& line : _layout.Lines()) {
    const Vec2 origin = LineOrigin(line);
    for (size_t i = line.begin; i < line.end; ++i) {
      const StyledChar& styled = _chars[i];
      if (styled.code <= ' ') continue;

      Color color = layer.isFace ? styled.color.value_or(layer.color) : layer.color;
      if (!layer.isFace && styled.color) color.a *= styled.color->a;
      color.a *= Clamp01(Alpha());

      const TextLayout::Glyph& glyph = _layout.Glyphs()[i];
      AddGlyph(vertices, styled.code, glyph.size, origin + Vec2(glyph.x, 0), layer, color);
    }
  }
}

void Text::AddGlyph(std::vector<Vertex>& vertices, char32_t code, float size, Vec2 pen, const Layer& layer,
                    Color color) {
  const float pixels = size * _pixelsPerUnit;
  const Vec2 exact = pen * _pixelsPerUnit;
  const float x = pixels > kLargestShiftedPixels ? Round(exact.x) : Round(exact.x * kSteps) / kSteps;
  const Vec2 whole(std::floor(x), Round(exact.y));

  const GlyphStyle style{.size = std::max(RoundToInt(pixels * kSteps), 1),
                         .outline = RoundToInt(layer.outline * _pixelsPerUnit * kSteps),
                         .shift = RoundToInt((x - whole.x) * kSteps)};
  const GlyphAtlas::Entry entry = GlyphAtlas::Shared().Find(UsedFont(), code, style);
  if (entry.box.width <= 0) return;

  const Vec2 min = (whole + entry.box.Min()) / _pixelsPerUnit + layer.offset;
  AddQuad(vertices, Rect::FromCorners(min, min + entry.box.Size() / _pixelsPerUnit), entry.uv, color);
}

void Text::AddCaret(std::vector<Vertex>& vertices) {
  const TextLayout::Line* line = &_layout.Lines().front();
  while (line != &_layout.Lines().back() && *_caret >= line->end) ++line;

  const float x = *_caret < line->end ? _layout.Glyphs()[*_caret].x : line->width;
  const auto size = static_cast<float>(_fontSize);
  const Vec2 foot = LineOrigin(*line) + Vec2(x, -UsedFont().Descent() * size / 2);
  const Vec2 solid = GlyphAtlas::Shared().SolidUv();
  AddQuad(vertices, {foot.x, foot.y, kCaretWidth, size}, Rect::FromCorners(solid, solid), GetColor());
}

}  // namespace engine
