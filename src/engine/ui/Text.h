#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

// Shows a text, with `<color=#rrggbb>` and `<size=n>` spans. Its glyphs are made for the screen's own pixels.
class Text : public Graphic {
 public:
  // Drawing and measuring go through this, so an override decides what shows.
  virtual const std::string& GetText() { return _text; }
  virtual void SetText(std::string text) { _text = std::move(text); }

  // Empty for the default font.
  const Ref<Font>& GetFont() const { return _font; }
  void SetFont(const Ref<Font>& font) { Restyle(_font, font); }
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size) { Restyle(_fontSize, size); }
  Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(Alignment alignment) { Change(_alignment, alignment); }
  bool Wraps() const { return _wrap; }
  void SetWraps(bool wraps) { Restyle(_wrap, wraps); }
  bool IsRichText() const { return _richText; }
  void SetRichText(bool rich) { Restyle(_richText, rich); }

  // Both are right at once after any change: the width without wrapping, the height at the rectangle's width.
  float PreferredWidth();
  float PreferredHeight();
  float PreferredSize(Axis axis) override { return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight(); }

  // For input fields: a bar before the character of that index, and the index nearest to a point of the node's space.
  void SetCaret(std::optional<size_t> index) { Change(_caret, index); }
  size_t CaretIndexAt(Vec2 localPoint);

  void Describe(Fields& fields) override;

 protected:
  void Prepare(Placement& placement) override;
  void BuildMesh(std::vector<Vertex>& vertices) override;
  Texture* MainTexture() const override;

  std::string _text;

 private:
  friend class Shadow;

  // One copy of the glyphs: a shadow, an outline or the face.
  struct Layer {
    Color color;
    Vec2 offset;
    float outline = 0;
    bool isFace = false;
  };

  template <class T>
  void Restyle(T& field, const T& value) {
    if (field != value) _charsAreStale = true;
    field = value;
  }

  const Font& UsedFont() const;
  void RefreshChars();
  TextLayout::Settings SettingsFor(float width) const;
  void Arrange();
  Vec2 LineOrigin(const TextLayout::Line& line) const;
  void AddLayers(std::vector<Vertex>& vertices);
  void AddLayer(std::vector<Vertex>& vertices, const Layer& layer);
  void AddGlyph(std::vector<Vertex>& vertices, char32_t code, float size, Vec2 pen, const Layer& layer, Color color);
  void AddCaret(std::vector<Vertex>& vertices);

  Ref<Font> _font;
  int _fontSize = 32;
  int _minFontSize = 12;
  Alignment _alignment = Alignment::Center;
  float _lineSpacing = 1;
  bool _wrap = true;
  bool _shrinkToFit = false;
  bool _richText = true;
  std::optional<size_t> _caret;

  std::string _parsedText;
  std::vector<StyledChar> _chars;
  bool _charsAreStale = true;
  std::optional<float> _preferredWidth;
  std::optional<float> _preferredHeight;
  float _preferredHeightAt = 0;  // the width that it was measured for

  TextLayout _layout;
  float _pixelsPerUnit = 1;
  Ref<Texture> _sheet;
};

}  // namespace engine
