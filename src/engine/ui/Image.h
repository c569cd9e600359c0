#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// Shows a sprite, or a solid colour without one.
class Image : public Graphic {
 public:
  // Sliced keeps the corners of a sprite that has a border, and is the same as Simple for one that has none.
  enum class Type { Simple, Sliced, Filled };
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Ref<Sprite>& sprite) { Change(_sprite, sprite); }

  Type GetType() const { return _type; }
  void SetType(Type type) { Change(_type, type); }
  // Only a Filled image shows less than all.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }

  // The sprite's size in canvas units; zero without one.
  Vec2 NativeSize() const;
  // Gives the rectangle that size. Does nothing without a sprite.
  void SetNativeSize();

  float PreferredSize(Axis axis) override;
  void Describe(Fields& fields) override;

 protected:
  void BuildMesh(std::vector<Vertex>& vertices) override;
  Texture* MainTexture() const override;

 private:
  Rect DrawnRect() const;
  Rect FilledPart(const Rect& rect) const;
  Rect UvRect() const;
  float UnitsPerPixel() const;
  bool IsSliced() const;
  void AddSlices(std::vector<Vertex>& vertices, const Rect& whole, const Rect& shown) const;
  void AddSector(std::vector<Vertex>& vertices, const Rect& rect) const;

  Ref<Sprite> _sprite;
  Type _type = Type::Sliced;
  Fill _fill = Fill::FromLeft;
  float _fillAmount = 1;
  float _borderScale = 1;
  bool _preserveAspect = false;
};

}  // namespace engine
