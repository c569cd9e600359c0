#pragma once

#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

// The instructions that wait, switch the UI, or only take up their frame.

class InsNone : public BasePlayInstruction {
 public:
  InsNone() : BasePlayInstruction(InstructionType::None) {}
  void onFrame(int64_t time, int delta) override;
};

class InsStagePattern : public BasePlayInstruction {
 public:
  InsStagePattern() : BasePlayInstruction(InstructionType::StagePattern) {}
  void onFrame(int64_t time, int delta) override;
};

// Carries a task's id, and does nothing with it.
class InsTakeTask : public BasePlayInstruction {
 public:
  InsTakeTask() : BasePlayInstruction(InstructionType::TakeTask) {}
  void onFrame(int64_t time, int delta) override;

  int TaskId = 0;

 private:
  KeyList Keys() override { return {{"tid", &TaskId}}; }
};

// Is only there for the sound that every instruction may have.
class InsSoundPlay : public BasePlayInstruction {
 public:
  InsSoundPlay() : BasePlayInstruction(InstructionType::SoundPlay) {}
};

class InsTimeDelay : public BasePlayInstruction {
 public:
  InsTimeDelay() : BasePlayInstruction(InstructionType::TimeDelay) {}
  void initData(const IAttributes& attributes) override;
  void onFrame(int64_t /*time*/, int delta) override { CountDown(DelayTime, delta); }

  int DelayTime = 100;

 private:
  KeyList Keys() override { return {{"dt", &DelayTime}}; }
};

// Shows or hides the layers of the UI below the story's own.
class InsUIVisible : public BasePlayInstruction {
 public:
  InsUIVisible() : BasePlayInstruction(InstructionType::UIVisible) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override;

  bool UI_Visible = true;

 private:
  KeyList Keys() override { return {{"vis", &UI_Visible}}; }
};

}  // namespace Tessel
