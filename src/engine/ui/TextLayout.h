// Breaks styled characters into lines. Measures are unhinted, so they are the same at every window size.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class Font;

class TextLayout {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  struct Settings {
    float fontSize = 0;
    float scale = 1;  // applies to `<size>` spans as well
    float lineSpacing = 1;
    float wrapWidth = kUnlimited;
  };

  // One for each character, in the same order.
  struct Glyph {
    float x = 0;  // from the start of its line
    float advance = 0;
    float size = 0;
  };

  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;     // without trailing spaces where the line was wrapped
    float baseline = 0;  // down from the top of the text
    float bottom = 0;
  };

  void Build(const Font& font, std::span<const StyledChar> chars, const Settings& settings);

  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  const std::vector<Line>& Lines() const { return _lines; }
  float Width() const { return _width; }
  float Height() const { return _lines.empty() ? 0 : _lines.back().bottom; }
  // False too when a word was too long for a line of its own.
  bool FitsIn(Vec2 room) const;

 private:
  size_t FillLine(std::span<const StyledChar> chars, size_t begin, float wrapWidth);
  void AddLine(const Font& font, std::span<const StyledChar> chars, size_t begin, size_t end, const Settings& settings);

  std::vector<Glyph> _glyphs;
  std::vector<Line> _lines;
  float _width = 0;
  bool _splitsWord = false;
};

}  // namespace engine
