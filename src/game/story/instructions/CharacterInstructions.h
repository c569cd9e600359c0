#pragma once

#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

// The instructions that bring characters onto the map, move them from point to point and show their moods. One whose
// character is missing does nothing.

// Puts a building row's figure on a point, for the length of the story.
class InsLoadNpc : public BasePlayInstruction {
 public:
  InsLoadNpc() : BasePlayInstruction(InstructionType::LoadNpc) {}
  void onFrame(int64_t time, int delta) override;

  int NpcId = 0;
  std::string NpcName;
  int Pin_id = 0;

 private:
  KeyList Keys() override { return {{"nid", &NpcId}, {"nname", &NpcName}, {"pin_id", &Pin_id}}; }
  void doPreparePlaying() override;
  void _doNpcLoaded();
  Ref<MSpriteInfo> CreateObject(const MFuncPoint& point) const;

  bool _isLoaded = false;
};

// A move that leaves the character standing on the point, facing a `MapAIDirection`; 0 keeps its facing.
class InsArrivingMove : public BasePlayInstruction {
 public:
  using BasePlayInstruction::BasePlayInstruction;
  void DoSkip() override { JumpToPoint(); }

  std::string NpcName;
  int Pin_id = 0;
  int FaceDir = 0;

 protected:
  // Also completes the instruction.
  void JumpToPoint();
  void Arrive(StoryNpc& npc) const;

 private:
  KeyList Keys() override { return {{"nname", &NpcName}, {"pin_id", &Pin_id}, {"fd", &FaceDir}}; }
};

// Walks there, or jumps if there is no way.
class InsNpcMove : public InsArrivingMove {
 public:
  InsNpcMove() : InsArrivingMove(InstructionType::NpcMove) {}
  void onFrame(int64_t time, int delta) override;

 private:
  void doPreparePlaying() override;

  Ref<StoryNpc> _npc;
};

class InsBlinkMove : public InsArrivingMove {
 public:
  InsBlinkMove() : InsArrivingMove(InstructionType::BlinkMove) {}
  void onFrame(int64_t /*time*/, int /*delta*/) override { JumpToPoint(); }
};

// Slides in a straight line. It gathers speed, and so arrives well before distance / speed.
class InsTransformMove : public BasePlayInstruction {
 public:
  InsTransformMove() : BasePlayInstruction(InstructionType::TransformMove) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override { JumpToPoint(); }

  std::string NpcName;
  int Pin_id = 0;
  float Linespeed = 0.5f;  // World units a second.

 private:
  KeyList Keys() override { return {{"nname", &NpcName}, {"pin_id", &Pin_id}, {"speed", &Linespeed}}; }
  void doPreparePlaying() override;
  void DoMove(float seconds);
  void MoveByLine(float seconds);
  void JumpToPoint();

  Ref<StoryNpc> _npc;
  Vec3 _targetPos{0};
  float _totalTime = 0;
  float _costTime = 0;
};

// Starts a marker over the character, which then lives by itself.
class InsEmotionAnim : public BasePlayInstruction {
 public:
  InsEmotionAnim() : BasePlayInstruction(InstructionType::EmotionAnim) {}

  std::string EmoType;  // The name of a `PointType`, such as "Effect_npc_happy".
  std::string NpcName;
  int durTime = 0;

 private:
  KeyList Keys() override { return {{"et", &EmoType}, {"nname", &NpcName}, {"dt", &durTime}}; }
  void doPreparePlaying() override;
};

}  // namespace Tessel
