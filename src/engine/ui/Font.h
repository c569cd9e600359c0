// A typeface. Characters that it lacks, such as Chinese ones, come from the fallback font.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Asset.h"

struct FT_FaceRec_;

namespace engine {

// How a glyph is drawn, in fractions of a screen pixel.
struct GlyphStyle {
  static constexpr int kStepsPerPixel = 4;

  int size = 0;
  int outline = 0;  // how far the shape is widened all round
  int shift = 0;    // how far right of a whole pixel the pen stands

  bool operator==(const GlyphStyle&) const = default;
};

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage = {};  // top row first
};

class Font : public Asset {
 public:
  Font();
  ~Font() override;

  // Damaged bytes give a logged error and a font without characters of its own.
  static Ref<Font> FromBytes(std::string bytes);
  // What a text without a font uses.
  static Font& Default();

  // Measures at font size 1.
  float Ascent() const { return _ascent; }
  float Descent() const { return _descent; }
  float Advance(char32_t code) const;
  float Kerning(char32_t code, char32_t next) const;

  GlyphBitmap Rasterize(char32_t code, const GlyphStyle& style) const;
  // Never reused, unlike the font's address.
  int Id() const { return _id; }

 private:
  struct Glyph {
    FT_FaceRec_* face = nullptr;
    unsigned index = 0;
    float advance = 0;
  };

  static Ref<Font> FromFile(const char* path);
  static Font& Fallback();

  bool ReadMetrics();
  float InEms(long fontUnits) const;
  const Glyph& Find(char32_t code) const;

  int _id = 0;
  std::string _bytes;
  FT_FaceRec_* _face = nullptr;
  float _ascent = 1;
  float _descent = 0.25f;
  mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
