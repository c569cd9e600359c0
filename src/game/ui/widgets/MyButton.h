#pragma once

#include "engine/ui/Button.h"
#include "game/Prelude.h"
#include "game/framework/sound/SoundID.h"

namespace engine {
class Graphic;
}

namespace Tessel {

// The game's button: it sounds when clicked, sinks and darkens while pressed, and springs back.
class MyButton : public Button {
 public:
  enum class AnimState { Idle, Down, DownLong, HoldOn, Up };

  // Pulses to draw the eye, `loopCnt` half pulses of `dur` seconds; -1 goes on until `CleanAnim`.
  void ShowBlink(float tarScale, float dur, int loopCnt);
  void CleanAnim();

  SoundID SoundId() const { return _soundId; }
  void SetSoundId(SoundID id) { _soundId = id; }
  bool OpenSound() const { return _openSound; }
  void SetOpenSound(bool open) { _openSound = open; }
  bool OpenAnim() const { return _openAnim; }
  void SetOpenAnim(bool open) { _openAnim = open; }
  bool OpenGray() const { return _openGray; }
  void SetOpenGray(bool open) { _openGray = open; }
  bool IsPressing() const { return _isPressing; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  struct Tinted {
    Handle<Graphic> graphic;
    Color restColor;
  };

  void AfterDown();
  void AfterDownLong();
  void PlayUp();
  void CaptureGraphics();
  // Tweens every graphic between two shares of its brightness.
  void Shade(float from, float to, float seconds, int blinks = 0);

  SoundID _soundId = SoundID::Click_button;
  bool _openSound = true;
  bool _openAnim = true;
  float _strength = 1;
  bool _openGray = true;

  Vec3 _initScale{1};
  std::vector<Tinted> _childGraphics;
  bool _childInit = false;
  bool _isPressing = false;
  bool _exit = false;
  Vec2 _pressPos;
  AnimState _curState = AnimState::Idle;
};

}  // namespace Tessel
