/*
 * Packs rendered glyphs into one alpha texture and remembers where each went. A lookup that misses
 * rasterizes the glyph and puts it on a shelf, a row of the sheet reserved for glyphs of about the
 * same height. When no shelf can be added, a blank sheet takes over and the remembered entries are
 * dropped, so glyphs must be looked up again after Sheet() changes.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
constexpr int kGap = 2;        // keeps neighbours out of each other's filtering
constexpr int kShelfStep = 8;  // shelf heights are multiples of this
constexpr int kSolidSide = 4;

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  size_t hash = key.code;
  for (const int part : {key.font, key.style.size, key.style.outline, key.style.shift}) hash = hash * 8191 + part;
  return hash;
}

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() {
  StartSheet();
}

GlyphAtlas::Entry GlyphAtlas::Find(const Font& font, char32_t code, const GlyphStyle& style) {
  const Key key{font.Id(), code, style};
  if (const auto known = _entries.find(key); known != _entries.end()) return known->second;

  // Store may start a new sheet and clear the entries, so the new one is added only afterwards.
  const Entry entry = Store(font.Rasterize(code, style));
  _entries.emplace(key, entry);
  return entry;
}

void GlyphAtlas::StartSheet() {
  _sheet = Texture::Create(kSide, kSide, TextureFormat::Alpha);
  _entries.clear();
  _shelves.clear();

  const std::vector<uint8_t> opaque(kSolidSide * kSolidSide, UINT8_MAX);
  // The centre of the patch is two pixels from its edges, so filtering there reads opaque pixels
  // alone.
  _solidUv = Store({.width = kSolidSide, .height = kSolidSide, .coverage = opaque}).uv.Center();
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  // Blank characters such as a space get an empty entry. The size limit also guarantees that an
  // empty sheet has room, which ends the recursion in ShelfFor.
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kSide / 2) return {};

  Shelf& shelf = ShelfFor(bitmap.width + kGap, bitmap.height + kGap);
  const int x = shelf.used + kGap / 2;
  const int y = shelf.y + kGap / 2;
  shelf.used += bitmap.width + kGap;
  _sheet->Write(x, y, bitmap.width, bitmap.height, bitmap.coverage);

  const Vec2 size(bitmap.width, bitmap.height);
  // `top` counts upwards from the baseline: a top of 10 and a height of 14 put the lower corner at
  // -4.
  const Vec2 corner(bitmap.left, bitmap.top - bitmap.height);
  const Vec2 inSheet(x, y);
  return {Rect::FromCorners(corner, corner + size),
          Rect::FromCorners(inSheet / _sheet->Size(), (inSheet + size) / _sheet->Size())};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  // Rounds up to the next step: 21 becomes 24, and 24 stays. The returned reference holds until
  // another shelf is added.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= kSide) return shelf;
  }

  const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
  if (top + shelfHeight <= kSide) return _shelves.emplace_back(Shelf{.y = top, .height = shelfHeight});

  StartSheet();
  return ShelfFor(width, height);
}

}  // namespace engine
