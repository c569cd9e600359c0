#pragma once

#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

// Moves a character's picture about its cell, which it never leaves. Most of the turn comes first, the rest along with
// the shift. Offsets are map pixels from the cell's anchor, and angles degrees.
class InsNpcFreeMove : public BasePlayInstruction {
 public:
  InsNpcFreeMove() : BasePlayInstruction(InstructionType::NpcFreeMove) { IgnoreAppendDelta = false; }
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override;

  std::string NpcName;
  float AppendDirection = 0;  // Added to every angle.
  Vec2 StartOffset{0};
  float StartDirection = 0;  // Shares its key with the sound; a number with decimals plays none.
  Vec2 TargetOffset{0};
  float TargetDirection = 0;
  float RotateSpeed = 0;  // How much faster than the travel the first turn runs.
  float MoveSpeed = 0;    // Pixels a second.

 private:
  KeyList Keys() override;
  void doPreparePlaying() override;
  void _prepareShift();
  void _processMoving(int delta);
  void Turn(float delta);
  void Shift(float delta);
  void _tidyCompleteState();
  void Show(Vec2 offset, float direction) const;

  Ref<StoryNpc> _npc;
  Vec2 _curOffset{0};
  float _curDirection = 0;
  // Times are milliseconds that are left, and speeds are by the millisecond.
  float _maxMovingTime = 0;
  bool _needRot = false;
  float _rotDirectionDelta = 0;
  float _rotSpeed = 0;
  float _shiftTime = 0;
  Vec2 _shiftSpeed{0};
  float _shiftDirectionDelta = 0;
  float _shiftRotateSpd = 0;
};

}  // namespace Tessel
