// A text's content and measures. TextMesh.cpp draws it.
#include "engine/ui/Text.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

const ComponentType<Text> kTextType("Text");

// Measuring leaves the layout that is drawn alone.
const TextLayout& Measure(const Font& font, std::span<const StyledChar> chars, const TextLayout::Settings& settings) {
  // Shared by all texts, so the returned reference holds one result only until the next call; the
  // callers take their number from it at once.
  static TextLayout layout;
  layout.Build(font, chars, settings);
  return layout;
}

}  // namespace

float Text::PreferredWidth() {
  RefreshChars();
  if (!_preferredWidth) _preferredWidth = Measure(UsedFont(), _chars, SettingsFor(TextLayout::kUnlimited)).Width();
  return *_preferredWidth;
}

float Text::PreferredHeight() {
  RefreshChars();
  const float width = GetRectTransform().Width();
  // Wrapping makes the height depend on the width, so a stored height counts only for the width it
  // was measured at.
  if (!_preferredHeight || width != _preferredHeightAt) {
    _preferredHeight = Measure(UsedFont(), _chars, SettingsFor(width)).Height();
    _preferredHeightAt = width;
  }
  return *_preferredHeight;
}

size_t Text::CaretIndexAt(Vec2 localPoint) {
  Arrange();
  const std::vector<TextLayout::Line>& lines = _layout.Lines();
  // Build leaves at least one line even for an empty text, so front() is valid. The search goes
  // down while the point is below the line's bottom edge, and a point below them all gets the last
  // line.
  const TextLayout::Line* line = &lines.front();
  while (line != &lines.back() && localPoint.y < LineOrigin(*line).y + line->baseline - line->bottom) ++line;

  const float x = localPoint.x - LineOrigin(*line).x;
  // The index after a line's last character belongs to the next line, so only the last line lets
  // the caret stand at its very end.
  const size_t last = line == &lines.back() ? line->end : line->end - 1;
  // A point past the middle of a glyph goes to the next index: for a glyph at 10 with an advance
  // of 8, that is beyond 14.
  size_t index = line->begin;
  while (index < last && x > _layout.Glyphs()[index].x + _layout.Glyphs()[index].advance / 2) ++index;
  return index;
}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("text", _text);
  fields.Add("font", _font);
  fields.Add("fontSize", _fontSize);
  fields.Add("align", _alignment);
  fields.Add("wrap", _wrap);
  fields.Add("lineSpacing", _lineSpacing);
  fields.Add("shrinkToFit", _shrinkToFit);
  fields.Add("minFontSize", _minFontSize);
  fields.Add("richText", _richText);
}

const Font& Text::UsedFont() const {
  return _font ? *_font : Font::Default();
}

void Text::RefreshChars() {
  const std::string& text = GetText();
  // The text is compared as well as the flag, because SetText sets no flag and an override of
  // GetText may return something else at any time.
  if (!_charsAreStale && text == _parsedText) return;

  _parsedText = text;
  ParseRichText(_parsedText, _richText, _chars);
  _charsAreStale = false;
  // Both measures came from the old characters or style, so they are taken again when next asked
  // for.
  _preferredWidth.reset();
  _preferredHeight.reset();
  InvalidateMesh();
}

TextLayout::Settings Text::SettingsFor(float width) const {
  // The size is at least 1, since Arrange divides by it. A rectangle without width does not wrap,
  // where it would otherwise get one character a line.
  return {.fontSize = static_cast<float>(std::max(_fontSize, 1)),
          .lineSpacing = _lineSpacing,
          // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes infinity for out of range.
          .wrapWidth = _wrap && width > 0 ? width : TextLayout::kUnlimited};
}

void Text::Arrange() {
  RefreshChars();
  const Vec2 room = GetRectTransform().Size();
  TextLayout::Settings settings = SettingsFor(room.x);
  _layout.Build(UsedFont(), _chars, settings);
  if (!_shrinkToFit) return;

  // Goes down one size at a time until the text fits, and keeps the smallest size tried if none
  // does. From 32 to 24 the scale is 0.75, which also takes a span of size 40 to 30.
  for (int size = _fontSize - 1; size >= std::max(_minFontSize, 1) && !_layout.FitsIn(room); --size) {
    settings.scale = static_cast<float>(size) / settings.fontSize;
    _layout.Build(UsedFont(), _chars, settings);
  }
}

// The start of the line's baseline, in the node's space.
Vec2 Text::LineOrigin(const TextLayout::Line& line) const {
  const Rect& rect = GetRectTransform().LocalRect();
  const Vec2 lead = (rect.Size() - Vec2(line.width, _layout.Height())) * LeadingShare(_alignment);
  // The layout measures down from the top while y grows upwards here, so the baseline is
  // subtracted from the upper edge.
  return {rect.x + lead.x, rect.Max().y - lead.y - line.baseline};
}

}  // namespace engine
