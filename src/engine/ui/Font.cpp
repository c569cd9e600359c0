/*
 * Opens typefaces with FreeType, measures them in ems and renders single characters to coverage
 * bitmaps. Advance, Kerning and Rasterize all go through Find, which settles once per character
 * whether the font's own face or the fallback's draws it, and remembers the answer. Measures are
 * taken in unscaled font units, while Rasterize sets a pixel size on the face, so the two don't
 * disturb each other. Style values arrive in quarter pixels and are turned into FreeType's 1/64
 * units just before use.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <utility>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSubpixels = 64;  // FreeType counts in 1/64 pixel

// Never shut down: fonts held by statics are released in no set order.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    FT_Init_FreeType(&made);
    return made;
  }();
  return library;
}

// Replaces the glyph with its outer border, and FreeType frees the old one. The radius is in
// quarter pixels: 6 becomes 6 * 64 / 4 = 96, which is 1.5 pixels. If no stroker can be made, the
// glyph keeps its plain shape.
void Widen(FT_Glyph& glyph, int radius) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker) != 0) return;

  FT_Stroker_Set(stroker, radius * kSubpixels / GlyphStyle::kStepsPerPixel, FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap CopyOut(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{.width = static_cast<int>(source.width),
                     .height = static_cast<int>(source.rows),
                     .left = glyph.left,
                     .top = glyph.top};
  for (int y = 0; y < bitmap.height; ++y) {
    // FreeType may pad its rows, so they are stepped by pitch, while the copy is packed with
    // exactly `width` bytes a row.
    const uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace

Font::Font() {
  static int lastId = 0;
  _id = ++lastId;
}

Font::~Font() {
  if (_face) FT_Done_Face(_face);
}

Ref<Font> Font::FromBytes(std::string bytes) {
  Ref<Font> font = MakeRef<Font>();
  // FreeType reads the font from this memory without copying it, so the bytes must be in their
  // final place before the face is opened and must outlive it. The destructor closes the face in
  // its body, before the members go.
  font->_bytes = std::move(bytes);
  const auto* data = reinterpret_cast<const FT_Byte*>(font->_bytes.data());
  FT_New_Memory_Face(Library(), data, static_cast<FT_Long>(font->_bytes.size()), 0, &font->_face);
  if (!font->ReadMetrics()) Log::Error("A font is damaged; the fallback font stands in for it");
  return font;
}

Ref<Font> Font::FromFile(const char* path) {
  Ref<Font> font = MakeRef<Font>();
  FT_New_Face(Library(), path, 0, &font->_face);
  if (!font->ReadMetrics()) Log::Error(std::string("Cannot read the font ") + path);
  return font;
}

Font& Font::Default() {
  static const Ref<Font> font = FromFile(kDefaultFontFile);
  return *font;
}

Font& Font::Fallback() {
  static const Ref<Font> font = FromFile(kFallbackFontFile);
  return *font;
}

bool Font::ReadMetrics() {
  if (!_face) return false;
  // InEms divides by units_per_EM, so a face with bitmaps alone is closed here. The font then
  // counts as having no characters, and its ascent and descent keep their defaults.
  if (!FT_IS_SCALABLE(_face) || _face->units_per_EM == 0) {
    FT_Done_Face(std::exchange(_face, nullptr));
    return false;
  }
  _ascent = InEms(_face->ascender);
  // FreeType gives depths below the baseline as negative numbers: -250 of 1000 units becomes a
  // descent of 0.25.
  _descent = -InEms(_face->descender);
  return true;
}

float Font::InEms(long fontUnits) const {
  return static_cast<float>(fontUnits) / static_cast<float>(_face->units_per_EM);
}

// A character that neither face has is remembered too, with a null face and no advance. Map
// entries stay put when the map grows, so the returned reference outlives later lookups.
const Font::Glyph& Font::Find(char32_t code) const {
  if (const auto known = _glyphs.find(code); known != _glyphs.end()) return known->second;

  Glyph glyph;
  glyph.index = _face ? FT_Get_Char_Index(_face, code) : 0;
  if (glyph.index != 0) {
    FT_Fixed advance = 0;
    // Unscaled advances don't depend on the size that Rasterize last set on the face.
    FT_Get_Advance(_face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.face = _face;
    glyph.advance = InEms(advance);
  } else if (this != &Fallback()) {
    glyph = Fallback().Find(code);
  }
  return _glyphs.emplace(code, glyph).first->second;
}

float Font::Advance(char32_t code) const {
  return Find(code).advance;
}

float Font::Kerning(char32_t code, char32_t next) const {
  if (!_face || !FT_HAS_KERNING(_face) || next < ' ') return 0;

  const Glyph left = Find(code);
  const Glyph right = Find(next);
  // Glyph indices mean something only within their own face, so a pair that involves the fallback
  // gets no kerning.
  if (left.face != _face || right.face != _face) return 0;

  FT_Vector kerning{};
  FT_Get_Kerning(_face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return InEms(kerning.x);
}

GlyphBitmap Font::Rasterize(char32_t code, const GlyphStyle& style) const {
  const Glyph& found = Find(code);
  // With no resolution given, FreeType assumes 72 dpi, where a point is a pixel: size 50 gives 800
  // units, or 12.5 pixels. The face may be the fallback's, which other fonts share, so the size is
  // set on each call.
  if (!found.face || FT_Set_Char_Size(found.face, 0, style.size * kSubpixels / GlyphStyle::kStepsPerPixel, 0, 0) != 0) {
    return {};
  }
  // Embedded bitmaps are refused because the stroker needs an outline.
  if (FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(found.face->glyph, &glyph) != 0) return {};
  if (style.outline > 0) Widen(glyph, style.outline);

  GlyphBitmap bitmap;
  FT_Vector shift{style.shift * kSubpixels / GlyphStyle::kStepsPerPixel, 0};
  // Success swaps the outline for a bitmap glyph and frees the outline; failure leaves the outline
  // in place. Either way one glyph is left to release below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0) {
    bitmap = CopyOut(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace engine
