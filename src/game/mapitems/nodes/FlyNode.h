#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tessel {

// The ship's airship: the node's first child, with the clips "take_off", "fly_back" and "land".
class FlyNode : public Component {
 public:
  enum class FlyState { None, FlyAway, FlyBack, Show, Hide };

  // The seconds that taking off and flying back take.
  const std::vector<float>& GetAnis() const { return _anis; }
  FlyState State() const { return _state; }
  void FlyAway();
  void FlyBack();
  void InitShow(FlyState state);

 private:
  void OnCreate() override;
  // A flight that is cut short counts as finished.
  void OnDisable() override;

  void OnChangeState();
  // Settles on its perch.
  void DefaultShow();
  void Play(std::string_view clip);

  Handle<Node> _animalGo;
  Handle<Animator> _animator;
  FlyState _state = FlyState::None;
  std::vector<float> _anis{0, 0};
};

}  // namespace Tessel
