#pragma once

#include "game/story/script/BasePlayInstruction.h"

namespace engine {
class Node;
}

namespace Tessel {

// The instructions that draw over the map. Times are milliseconds.

// Darkens the screen around a circle of light, on a character or else a point. It stays until one of these ends it.
class InsScreenMask : public BasePlayInstruction {
 public:
  InsScreenMask() : BasePlayInstruction(InstructionType::ScreenMask) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override;

  bool MaskVisible = false;
  int Pin_id = 0;
  float Radius = 100;  // Both radii are pixels of a screen that is 1080 high.
  int MaskTime = 1000;
  float Radius_begin = 800;
  std::string NPCName;
  bool FollowTarget = false;

 private:
  KeyList Keys() override;
  void doPreparePlaying() override;
  void LightCharacter();
  void SwitchOn(Node* target, Vec3 position);

  // Pixels of the real screen.
  float _catRadius = 0;
  float _catRadiusBegin = 0;
  int _timeLeft = 0;
};

// Shows an icon over a point for a while.
class InsMistHint : public BasePlayInstruction {
 public:
  InsMistHint() : BasePlayInstruction(InstructionType::MistHint) {}

  int IconId = 0;
  int pointId = 0;
  int AutoHideTime = 0;

 private:
  KeyList Keys() override { return {{"icon", &IconId}, {"pid", &pointId}, {"htime", &AutoHideTime}}; }
  void doPreparePlaying() override;
};

// Shows a bubble with an icon over an object, or hides the one that was shown last.
class InsBubbles : public BasePlayInstruction {
 public:
  InsBubbles() : BasePlayInstruction(InstructionType::Bubbles) {}
  void DoSkip() override;

  int IconId = 0;
  std::string Tag;
  bool Visible = false;

 private:
  KeyList Keys() override { return {{"icon", &IconId}, {"tag", &Tag}, {"vis", &Visible}}; }
  void doPreparePlaying() override;
};

}  // namespace Tessel
