#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Beside a text: a copy of its shape, outlines included, drawn behind it at a distance. A text may have several.
class Shadow : public Component {
 public:
  const Color& EffectColor() const { return _color; }
  void SetEffectColor(const Color& color);
  Vec2 Distance() const { return _distance; }
  // How far the glyphs are widened all round.
  virtual float Width() const { return 0; }

  void Describe(Fields& fields) override;

 protected:
  void OnEnable() override { RedrawText(); }
  void OnDisable() override { RedrawText(); }

  Color _color{0, 0, 0, 0.5f};
  Vec2 _distance{0, -2};

 private:
  void RedrawText();
};

// A rounded rim around a text's glyphs.
class Outline : public Shadow {
 public:
  Outline() { _distance = {}; }

  float Width() const override { return _width; }

  void Describe(Fields& fields) override;

 private:
  float _width = 2;
};

}  // namespace engine
