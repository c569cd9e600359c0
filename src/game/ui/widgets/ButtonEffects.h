// Small components that a template puts on a node to give it one effect.
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/framework/sound/SoundID.h"

namespace engine {
class Image;
}

namespace Tessel {

// Takes over the press and release callbacks of its node's `EventTriggerListener`.
class PressEffect : public Component {
 protected:
  void OnStart() override;
  virtual void ShowPressed(bool pressed) = 0;
};

// Sinks a little while pressed.
class UIButtonClick : public PressEffect {
  void OnStart() override;
  void ShowPressed(bool pressed) override;

  float _restY = 0;
};

// Shrinks another node while pressed.
class UIButtonCollectClick : public PressEffect {
 public:
  void Describe(Fields& fields) override;

  Handle<Node> subBtn;

 private:
  void OnStart() override;
  void ShowPressed(bool pressed) override;

  Vec3 _initScale{1};
};

// Shrinks while pressed, and fades a cover in.
class UIButtonScale : public PressEffect {
 public:
  void Describe(Fields& fields) override;

  Handle<Image> CoverImg;

 private:
  void OnStart() override;
  void ShowPressed(bool pressed) override;

  Vec3 _initScale{1};
};

// Sounds when the button beside it is clicked, or the toggle beside it comes on.
class UIButtonSound : public Component {
 public:
  void Describe(Fields& fields) override;

  SoundID soundId = SoundID::Click_button;

 private:
  void OnStart() override;
  void Play() const;
};

// Switches nodes whenever the toggle beside it changes. Until then they are as the template has them.
class ToggleEx : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void ShowState(bool on);

  std::array<Handle<Node>, 3> _checkImgs;
  std::array<Handle<Node>, 3> _uncheckImgs;
};

}  // namespace Tessel
