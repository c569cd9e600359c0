/*
 * Lays out characters in two passes: Build first gives each one a size and an advance, then
 * FillLine and AddLine take turns until the characters run out. FillLine sets the places along a
 * line and finds its end; AddLine reads those places to measure the line and stacks it under the
 * one before. A glyph has the same index as its character throughout.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Font.h"

namespace engine {
namespace {

constexpr float kSpacesPerTab = 4;
// A rectangle that was fitted to a text must not wrap it over a rounding error.
constexpr float kWrapTolerance = 0.01f;
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）》」』】”’…,.!?:;)";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘(";

bool IsSpace(char32_t code) {
  return code == ' ' || code == '\t';
}

bool CanBreakBetween(char32_t before, char32_t after) {
  // A run of spaces stays whole behind the word before it, and the break comes after its last one.
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  // The two lists come before the last rule, which would otherwise allow a break on either side of
  // an ideograph, even between it and its punctuation.
  if (kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return before >= kFirstIdeographic || after >= kFirstIdeographic;
}

float AdvanceOf(const Font& font, char32_t code, char32_t next) {
  if (code == '\n') return 0;
  if (code == '\t') return font.Advance(' ') * kSpacesPerTab;
  return font.Advance(code) + font.Kerning(code, next);
}

}  // namespace

void TextLayout::Build(const Font& font, std::span<const StyledChar> chars, const Settings& settings) {
  _glyphs.clear();
  _lines.clear();
  _width = 0;
  _splitsWord = false;

  for (size_t i = 0; i < chars.size(); ++i) {
    const float size = (chars[i].size > 0 ? chars[i].size : settings.fontSize) * settings.scale;
    const char32_t next = i + 1 < chars.size() ? chars[i + 1].code : 0;
    _glyphs.push_back({.advance = AdvanceOf(font, chars[i].code, next) * size, .size = size});
  }

  for (size_t begin = 0; begin < chars.size();) {
    const size_t end = FillLine(chars, begin, settings.wrapWidth);
    AddLine(font, chars, begin, end, settings);
    begin = end;
  }
  if (chars.empty() || chars.back().code == '\n') AddLine(font, chars, chars.size(), chars.size(), settings);
}

bool TextLayout::FitsIn(Vec2 room) const {
  return !_splitsWord && _width <= room.x + kWrapTolerance && Height() <= room.y + kWrapTolerance;
}

// Returns where the next line begins. A line always takes at least one character. A word longer than a line, as a
// path is, is split after its last slash that fits, so that a line holds whole names of folders and files.
size_t TextLayout::FillLine(std::span<const StyledChar> chars, size_t begin, float wrapWidth) {
  size_t lastBreak = begin;
  size_t lastSlash = begin;
  float x = 0;
  for (size_t i = begin; i < chars.size(); ++i) {
    // Characters that are then moved to the next line get a place here too, which the next call
    // overwrites.
    _glyphs[i].x = x;
    x += _glyphs[i].advance;
    if (chars[i].code == '\n') return i + 1;
    if (i == begin) continue;

    if (CanBreakBetween(chars[i - 1].code, chars[i].code)) lastBreak = i;
    // A slash that opens the line does not count, or it would be left there alone.
    if (chars[i - 1].code == '/' && i - 1 > begin) lastSlash = i;
    // Spaces may hang over the edge, since no line is broken before them.
    if (IsSpace(chars[i].code) || x <= wrapWidth + kWrapTolerance) continue;
    // With advances of 10 and a width of 50, "ab cdef" overflows at the "e", and the next line
    // begins at index 3, the "c".
    if (lastBreak > begin) return lastBreak;

    _splitsWord = true;
    // With advances of 10 and a width of 60, "/usr/share" overflows at the "h" and is split at
    // index 5, after the second slash. Without such a slash the split is right before the
    // character that overflows.
    return lastSlash > begin ? lastSlash : i;
  }
  return chars.size();
}

void TextLayout::AddLine(const Font& font, std::span<const StyledChar> chars, size_t begin, size_t end,
                         const Settings& settings) {
  // A line without characters has no glyph to take its height from, so it uses the general size.
  float size = begin == end ? settings.fontSize * settings.scale : 0;
  for (size_t i = begin; i < end; ++i) size = std::max(size, _glyphs[i].size);

  size_t visibleEnd = end;
  // This also holds for a line that ends in a line break, but there the break itself stops the
  // trimming, so spaces before it count in the width.
  const bool wrapped = end < chars.size();
  while (wrapped && visibleEnd > begin && IsSpace(chars[visibleEnd - 1].code)) --visibleEnd;

  Line line{.begin = begin, .end = end};
  if (visibleEnd > begin) line.width = _glyphs[visibleEnd - 1].x + _glyphs[visibleEnd - 1].advance;

  const float height = (font.Ascent() + font.Descent()) * size;
  // Extra spacing goes above each line but the first: after a line of height 40, another of 40
  // with a spacing of 1.5 has its top at 60 and its bottom at 100.
  const float top = _lines.empty() ? 0 : Height() + height * (settings.lineSpacing - 1);
  line.baseline = top + font.Ascent() * size;
  line.bottom = top + height;

  _width = std::max(_width, line.width);
  _lines.push_back(line);
}

}  // namespace engine
