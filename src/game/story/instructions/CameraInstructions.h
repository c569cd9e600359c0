#pragma once

#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

// The instructions that steer the map's camera. Times are milliseconds.

// Moves it to a character or, without a name, to a point.
class InsCameraFocus : public BasePlayInstruction {
 public:
  InsCameraFocus() : BasePlayInstruction(InstructionType::CameraFocus) {}
  void onFrame(int64_t time, int delta) override;

  int Pin_id = 0;
  int FocusTime = 200;
  std::string NPCName;

 private:
  KeyList Keys() override { return {{"pin_id", &Pin_id}, {"time", &FocusTime}, {"nn", &NPCName}}; }
  void doPreparePlaying() override;

  Vec3 _target{0};
  bool _isMoving = false;
};

// The camera follows until another of these names someone else, or nobody.
class InsCameraFollow : public BasePlayInstruction {
 public:
  InsCameraFollow() : BasePlayInstruction(InstructionType::CameraFollow) {}
  void DoSkip() override;

  std::string TargetName;

 private:
  KeyList Keys() override { return {{"nname", &TargetName}}; }
  void doPreparePlaying() override;
};

class InsCameraZoom : public BasePlayInstruction {
 public:
  InsCameraZoom() : BasePlayInstruction(InstructionType::CameraZoom) {}
  void onFrame(int64_t /*time*/, int delta) override { CountDown(ZoomTime, delta); }
  void DoSkip() override;

  float CameraSize = 6.2f;
  int ZoomTime = 300;

 private:
  KeyList Keys() override { return {{"cs", &CameraSize}, {"tm", &ZoomTime}}; }
  void doPreparePlaying() override { ZoomOver(ZoomTime); }
  void ZoomOver(int time) const;
};

// In the units of `ShakeData`.
class InsCameraShake : public BasePlayInstruction {
 public:
  InsCameraShake() : BasePlayInstruction(InstructionType::CameraShake) {}
  void onFrame(int64_t time, int delta) override;

  int Speed = 0;
  int offsetX = 0;
  int offsetY = 0;
  int ShakeTime = 0;

 private:
  KeyList Keys() override { return {{"sp", &Speed}, {"ox", &offsetX}, {"oy", &offsetY}, {"time", &ShakeTime}}; }
  void doPreparePlaying() override;
};

}  // namespace Tessel
