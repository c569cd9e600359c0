/*
 * Builds the quads for a sprite or a plain colour in one of three ways: a single quad, a
 * nine-slice grid that preserves the borders, or a fan for a round fill. The drawn rectangle is
 * found first, then the part that a straight fill leaves visible, and the mesh is made from both.
 * Positions and texture coordinates are cut at matching places, so filling uncovers the sprite
 * instead of squashing it.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

const ComponentType<Image> kImageType("Image");

constexpr float kCanvasUnitsPerWorldUnit = 100;
constexpr int kSectors = 8;  // a round fill is cut at the rectangle's corners and the middles of its sides

// The point of `to` that lies where `point` lies in `from`.
Vec2 MapPoint(Vec2 point, const Rect& from, const Rect& to) {
  return to.Min() + (point - from.Min()) / from.Size() * to.Size();
}

// Where a ray from the centre leaves the square -1..1, after a share of a clockwise turn from the top.
Vec2 OnSquare(float turn) {
  // A turn of 0.125 points at (0.71, 0.71), and dividing by the larger side stretches that to the
  // corner (1, 1). A turn of 0.25 gives (1, 0), the middle of the right side.
  const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// By how much borders must shrink to fit, on each axis.
Vec2 Squeeze(Vec2 borders, Vec2 room) {
  // Borders of 30 in a room of 20 give 2/3. Borders that fit give 1, which also keeps a border of
  // zero from being a divisor.
  return {borders.x > room.x ? room.x / borders.x : 1, borders.y > room.y ? room.y / borders.y : 1};
}

}  // namespace

Vec2 Image::NativeSize() const {
  return _sprite ? _sprite->PixelSize() * UnitsPerPixel() : Vec2();
}

void Image::SetNativeSize() {
  if (_sprite) GetRectTransform().SetSize(NativeSize());
}

float Image::PreferredSize(Axis axis) {
  // A sliced image can stretch its middle, so it asks just for room for its borders; the others
  // ask for the sprite's own size.
  if (!IsSliced()) return Along(axis, NativeSize());

  const SpriteBorder& border = _sprite->Border();
  return Along(axis, Vec2(border.left + border.right, border.bottom + border.top)) * UnitsPerPixel() * _borderScale;
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("sprite", _sprite);
  fields.AddEnum("type", _type, {"simple", "sliced", "filled"});
  fields.AddEnum("fill", _fill, {"fromLeft", "fromRight", "fromBottom", "fromTop", "clockwise", "counterClockwise"});
  fields.Add("fillAmount", _fillAmount);
  fields.Add("borderScale", _borderScale);
  fields.Add("preserveAspect", _preserveAspect);
}

void Image::BuildMesh(std::vector<Vertex>& vertices) {
  const Rect whole = DrawnRect();
  // Round fills get the whole rectangle here, since AddSector does their cutting.
  const Rect shown = FilledPart(whole);
  if (shown.width <= 0 || shown.height <= 0) return;

  if (_type == Type::Filled && (_fill == Fill::Clockwise || _fill == Fill::CounterClockwise)) {
    AddSector(vertices, whole);
  } else if (IsSliced()) {
    AddSlices(vertices, whole, shown);
  } else {
    // The texture is cut like the rectangle: a quarter filled from the left shows the left quarter
    // of the sprite.
    const Rect uv = Rect::FromCorners(MapPoint(shown.Min(), whole, UvRect()), MapPoint(shown.Max(), whole, UvRect()));
    AddQuad(vertices, shown, uv, GetColor());
  }
}

Texture* Image::MainTexture() const {
  return _sprite ? _sprite->GetTexture().Get() : nullptr;
}

Rect Image::DrawnRect() const {
  const Rect& rect = GetRectTransform().LocalRect();
  const Vec2 native = NativeSize();
  // Without a sprite the native size is zero, and this test keeps it out of the division below.
  if (!_preserveAspect || native.x <= 0 || native.y <= 0) return rect;

  // A sprite of 200 by 100 in a square of 100 is scaled by min(0.5, 1) and drawn as 100 by 50. Its
  // pivot stays at the local origin, so the pivot decides on which side the spare room lies.
  const Vec2 size = native * std::min(rect.width / native.x, rect.height / native.y);
  const Vec2 min = -size * GetRectTransform().Pivot();
  return Rect::FromCorners(min, min + size);
}

Rect Image::FilledPart(const Rect& rect) const {
  if (_type != Type::Filled) return rect;

  const Vec2 filled = rect.Size() * Clamp01(_fillAmount);
  switch (_fill) {
    case Fill::FromLeft: return {rect.x, rect.y, filled.x, rect.height};
    // With x from -100 to 100 and a fill of 0.25, this starts at 100 - 50 = 50 and ends at the
    // right edge.
    case Fill::FromRight: return {rect.Max().x - filled.x, rect.y, filled.x, rect.height};
    case Fill::FromBottom: return {rect.x, rect.y, rect.width, filled.y};
    case Fill::FromTop: return {rect.x, rect.Max().y - filled.y, rect.width, filled.y};
    default: return rect;
  }
}

Rect Image::UvRect() const {
  return _sprite ? Rect::FromCorners(_sprite->UvMin(), _sprite->UvMax()) : Rect{0, 0, 1, 1};
}

// Needs a sprite, which callers check first. A sprite with 50 pixels per unit gets two canvas
// units per pixel.
float Image::UnitsPerPixel() const {
  return kCanvasUnitsPerWorldUnit / _sprite->PixelsPerUnit();
}

// A Filled image with a border counts as sliced too, so a straight fill keeps its corners.
bool Image::IsSliced() const {
  if (!_sprite || _type == Type::Simple) return false;

  const SpriteBorder& border = _sprite->Border();
  return border.left + border.right + border.bottom + border.top > 0;
}

// A frame too small for its corners shrinks them evenly, so they stay round. A bar that is nearly empty squeezes them.
void Image::AddSlices(std::vector<Vertex>& vertices, const Rect& whole, const Rect& shown) const {
  const SpriteBorder& border = _sprite->Border();
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);

  Vec2 scale(UnitsPerPixel() * _borderScale);
  const Vec2 toFitWhole = Squeeze((low + high) * scale, whole.Size());
  scale *= std::min(toFitWhole.x, toFitWhole.y);
  // Each axis is squeezed by itself here. Borders of 20 and 20 fit a bar 200 wide, but with a
  // tenth of it shown they have 20 units, so their x scale halves and their y scale stays.
  scale *= Squeeze((low + high) * scale, shown.Size());

  const Rect uv = UvRect();
  const Vec2 uvPerPixel = uv.Size() / _sprite->PixelSize();
  // Each entry holds a column cut in x and a row cut in y, so four points describe the whole grid.
  // The texture cuts ignore the scale: shrunken corners still show their full piece of the sprite.
  const std::array<Vec2, 4> cuts = {shown.Min(), shown.Min() + low * scale, shown.Max() - high * scale, shown.Max()};
  const std::array<Vec2, 4> uvCuts = {uv.Min(), uv.Min() + low * uvPerPixel, uv.Max() - high * uvPerPixel, uv.Max()};

  for (size_t row = 0; row + 1 < cuts.size(); ++row) {
    for (size_t column = 0; column + 1 < cuts.size(); ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& at) {
        return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
      };
      const Rect slice = cell(cuts);
      if (slice.width > 0 && slice.height > 0) AddQuad(vertices, slice, cell(uvCuts), GetColor());
    }
  }
}

void Image::AddSector(std::vector<Vertex>& vertices, const Rect& rect) const {
  constexpr Rect kSquare{-1, -1, 2, 2};
  const auto vertexAt = [&](Vec2 point) {
    // Flipped before both mappings, so the sweep turns the other way while the sprite itself isn't
    // mirrored.
    if (_fill == Fill::CounterClockwise) point.x = -point.x;
    return Vertex{{MapPoint(point, kSquare, rect), 0}, MapPoint(point, kSquare, UvRect()), GetColor()};
  };

  for (int sector = 0; sector < kSectors; ++sector) {
    const float from = static_cast<float>(sector) / kSectors;
    // A fill of 0.3 draws 0 to 0.125, 0.125 to 0.25 and 0.25 to 0.3; the next sector starts at
    // 0.375, past the end, and stops the loop.
    const float to = std::min(static_cast<float>(sector + 1) / kSectors, _fillAmount);
    if (to <= from) return;

    const Vertex center = vertexAt({});
    // Meshes are made of quads, so each triangle names the centre twice.
    vertices.insert(vertices.end(), {center, vertexAt(OnSquare(from)), vertexAt(OnSquare(to)), center});
  }
}

}  // namespace engine
