#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Bobs and rocks its node while a camera sees it.
class ShipFloat : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnBecameVisible() override { _isVisible = true; }
  void OnBecameInvisible() override { _isVisible = false; }

 private:
  void OnUpdate() override;

  float m_floatLimit = 0.1f;  // The most that it rises or sinks in one frame.
  float m_floatSpeed = 1;
  float m_roateLimit = 0.1f;  // Degrees.
  float m_roateSpeed = 0.5f;
  float _floatTime = 0;
  float _rotateTime = 0;
  bool _isVisible = true;
};

}  // namespace Tessel
