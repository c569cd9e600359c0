#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of its own node, set up in a template: <TweenPlayer property="scale" to="1.1" seconds="0.5" loops="-1"/>.
class TweenPlayer : public Component {
 public:
  // Puts the node back as it was before the first play, and plays from the start.
  void Restart();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  // A move is relative to where the node rests.
  enum class Property { Move, Scale, Rotation };

  Tween& StartTween();

  Property _property = Property::Scale;
  Vec3 _to{0};
  float _seconds = 1;
  float _delay = 0;
  Ease _ease = Ease::OutQuad;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _autoPlay = true;

  std::function<void()> _restore;
  TweenHandle _tween;
};

}  // namespace engine
