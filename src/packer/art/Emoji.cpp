/*
 * Replaces emoji links in an SVG text by PNG pictures embedded as base64. For each link,
 * EmbedEmoji has the character drawn from the colour font with FreeType, copied into a Bitmap and
 * encoded, so the text no longer depends on the font.
 */
#include "packer/art/Emoji.h"

#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <glib.h>

#include "engine/base/Text.h"
#include "packer/art/Bitmap.h"

namespace packer {
namespace {

constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr std::string_view kLink = "\"emoji:";

// Editors append this to characters that also have a plain form.
constexpr std::string_view kEmojiStyleSelector = "\uFE0F";

char32_t ToCharacter(std::string emoji, const Location& where) {
  // The selector is a character of its own and would make a plain emoji count as two.
  if (emoji.ends_with(kEmojiStyleSelector)) emoji.resize(emoji.size() - kEmojiStyleSelector.size());
  const std::u32string characters = engine::DecodeUtf8(emoji);
  if (characters.size() != 1) where.Fail("\"{}\" is not a single emoji character", emoji);
  return characters[0];
}

Bitmap ToBitmap(const FT_Bitmap& glyph) {
  const int width = static_cast<int>(glyph.width);
  const int height = static_cast<int>(glyph.rows);
  Bitmap bitmap(width, height);
  // This surface only borrows the glyph's memory, which belongs to FreeType. Painting copies the
  // pixels into the bitmap before the surface is finished and the font is released.
  cairo_surface_t* pixels =
      cairo_image_surface_create_for_data(glyph.buffer, CAIRO_FORMAT_ARGB32, width, height, glyph.pitch);
  cairo_set_source_surface(bitmap.Pen(), pixels, 0, 0);
  cairo_paint(bitmap.Pen());
  cairo_surface_finish(pixels);
  cairo_surface_destroy(pixels);
  return bitmap;
}

Bitmap DrawEmoji(const std::string& emoji, const Location& where) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // Also releases the face, since FreeType closes a library's open faces along with it.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

  FT_Face face = nullptr;
  if (FT_New_Face(library, kEmojiFont, 0, &face) != 0 || FT_Select_Size(face, 0) != 0) {
    where.Fail("cannot read {}", kEmojiFont);
  }
  const FT_UInt glyph = FT_Get_Char_Index(face, ToCharacter(emoji, where));
  // Glyph 0 means that the font lacks the character. Other pixel modes are refused because
  // ToBitmap reads four bytes a pixel.
  if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
      face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
    where.Fail("the emoji font has no \"{}\"", emoji);
  }
  return ToBitmap(face->glyph->bitmap);
}

// Begins with a quotation mark but does not end with one: the link being replaced includes its
// opening mark, and the closing one stays in the text.
std::string ToDataLink(const std::string& png) {
  const std::unique_ptr<gchar, decltype(&g_free)> encoded(
      g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
  return fmt::format("\"data:image/png;base64,{}", encoded.get());
}

}  // namespace

std::string EmbedEmoji(std::string svg, const Location& where) {
  for (size_t link = svg.find(kLink); link != svg.npos; link = svg.find(kLink, link)) {
    const size_t start = link + kLink.size();
    const size_t end = svg.find('"', start);
    svg.replace(link, end - link, ToDataLink(DrawEmoji(svg.substr(start, end - start), where).ToPng()));
  }
  return svg;
}

}  // namespace packer
