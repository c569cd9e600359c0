#pragma once

#include <optional>

#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

class IShareableData;

// The instructions that change map objects, or wait for a tap on one.

// Changes only how the object is drawn, not whether it is visible in stories.
class InsObjFade : public BasePlayInstruction {
 public:
  InsObjFade(InstructionType type, float endAlpha) : BasePlayInstruction(type), _endAlpha(endAlpha) {}
  void onFrame(int64_t /*time*/, int delta) override { CountDown(fadeTime, delta); }
  void DoSkip() override;

  std::string NpcName;
  int fadeTime = 0;

 private:
  KeyList Keys() override { return {{"NpcName", &NpcName}, {"ftime", &fadeTime}}; }
  void doPreparePlaying() override { FadeOver(fadeTime); }
  void FadeOver(int time);

  float _endAlpha;
};

struct InsObjFadeIn : InsObjFade {
  InsObjFadeIn() : InsObjFade(InstructionType::ObjFadeIn, 1) {}
};

struct InsObjFadeOut : InsObjFade {
  InsObjFadeOut() : InsObjFade(InstructionType::ObjFadeOut, 0) {}
};

// Switches an object's animation state, which a script gives by name or by number.
class InsObjChangeState : public BasePlayInstruction {
 public:
  InsObjChangeState() : BasePlayInstruction(InstructionType::ObjChangeState) {}
  void initData(const IAttributes& attributes) override;
  void DoSkip() override { doPreparePlaying(); }

  std::string ObjectName;
  std::string NewState;
  int FaceDir = 0;  // For a 3D model whose state begins with "res_".

 private:
  KeyList Keys() override {
    return {{"objid", &ObjectName}, {"ns", &_stateNumber}, {"nbs", &NewState}, {"fd", &FaceDir}};
  }
  void doPreparePlaying() override;
  // Returns the state that the model has for `NewState`.
  std::string TurnModel(MSpriteInfo& model) const;

  int _stateNumber = 0;
};

class InsVisibleChange : public BasePlayInstruction {
 public:
  InsVisibleChange() : BasePlayInstruction(InstructionType::Visible) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override { Apply(); }

  std::string NpcName;
  bool Visible = true;

 private:
  KeyList Keys() override { return {{"nname", &NpcName}, {"vis", &Visible}}; }
  void doPreparePlaying() override;
  void Apply();
};

// Has the scene replace a building by another, which takes over its name for the rest of the story.
class InsObjChange : public BasePlayInstruction {
 public:
  InsObjChange() : BasePlayInstruction(InstructionType::ObjChange) {}
  void DoSkip() override { doPreparePlaying(); }

  std::string ObjectName;
  int NewBuildId = 0;
  int NewBuildType = 2;  // Only kept for the script's sake.

 private:
  KeyList Keys() override { return {{"objid", &ObjectName}, {"bid", &NewBuildId}, {"bty", &NewBuildType}}; }
  void doPreparePlaying() override;
  void OnCreateNewOne(int dataId, int64_t tag, IShareableData* data);
};

// Points at an object and waits until the player taps it.
class InsObjFind : public BasePlayInstruction {
 public:
  InsObjFind() : BasePlayInstruction(InstructionType::ObjFind) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override;

  std::string ObjectName;
  bool WaitUI = false;  // Then also for the item's detail panel to close.

 private:
  KeyList Keys() override { return {{"objid", &ObjectName}, {"wui", &WaitUI}}; }
  void doPreparePlaying() override;
  static void StopWaiting();

  std::optional<int> _waitUIBeginTime;
  bool _closedMask = false;
};

// Has the scene turn the resources and buildings around a point into their successors.
class InsChangePointTigger : public BasePlayInstruction {
 public:
  InsChangePointTigger() : BasePlayInstruction(InstructionType::ChangePoint) {}
  void DoSkip() override { doPreparePlaying(); }

  int pointId = 0;

 private:
  KeyList Keys() override { return {{"pin_id", &pointId}}; }
  void doPreparePlaying() override;
};

}  // namespace Tessel
