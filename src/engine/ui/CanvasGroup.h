#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tintable.h"

namespace engine {

// Multiplies the opacity of every graphic at and below its node. A disabled group has no effect.
class CanvasGroup : public Component, public Tintable {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  Color Tint() const override { return Color::White().WithAlpha(_alpha); }
  void SetTint(Color color) override { SetAlpha(color.a); }

  // When false, the pointer passes through everything below.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  void Describe(Fields& fields) override;

 private:
  float _alpha = 1;
  bool _blocksRaycasts = true;
};

}  // namespace engine
