#pragma once

#include <string>
#include <variant>
#include <vector>

#include "game/Prelude.h"
#include "game/story/script/InstructionType.h"

namespace Tessel {

class IAttributes;
class JsonStrBuffer;
class MFuncPoint;
class MMapInfo;
class MSpriteInfo;
class OperaPlayer;
class StoryNpc;
class UIDataModule;
enum class UIPanel;

// One step of a story. The player binds it, prepares it, gives it that same frame and every later one until it has
// completed, and disposes of it. When a story is stopped it gets DoSkip instead, perhaps without having been prepared.
class BasePlayInstruction : public Object {
 public:
  explicit BasePlayInstruction(InstructionType type) : _instType(type) {}

  // A key that is missing or of another type leaves its field as it is.
  virtual void initData(const IAttributes& attributes);
  virtual void exportJson(JsonStrBuffer& buffer);
  // Has the same keys, and has not been played.
  Ref<BasePlayInstruction> clone();

  void bindPlayer(OperaPlayer& player);
  void preparePlaying();
  // Milliseconds of the game clock. By default the first frame completes the instruction.
  virtual void onFrame(int64_t /*time*/, int /*delta*/) { Complete(); }
  // Brings the effect to its end at once.
  virtual void DoSkip() { Complete(); }
  void dispose();
  // The map points that it stands a character or the camera on, by their ids.
  std::vector<int> MapPoints();

  InstructionType InsType() const { return _instType; }
  bool Prepared() const { return _prepared; }
  bool Completed() const { return _completed; }

  bool Exclusive = false;  // Closes its batch.
  int SoundId = 0;         // Played at its start.
  // False takes over the time that the instruction before it has left of the frame.
  bool IgnoreAppendDelta = true;

 protected:
  struct Key {
    const char* name;
    std::variant<int*, float*, bool*, std::string*> field;
  };
  using KeyList = std::vector<Key>;

  enum class StepState { Started = 1, Finished = 2, Failed = 3 };

  // The type's own keys, in the order they are written. Reading, writing and cloning all go by this list.
  virtual KeyList Keys() { return {}; }
  virtual void doPreparePlaying() {}
  virtual void doDispose() {}

  void Complete() { _completed = true; }
  // Completes the instruction once nothing is left.
  void CountDown(int& timeLeft, int delta);
  // Tells analytics how the step went.
  void Trace(StepState state, const std::string& reason = {}) const;
  // Completes the instruction with a logged and traced error.
  void Fail(const std::string& reason);

  // Both are empty for a character that has no sprite to act on.
  Ref<StoryNpc> FindNpc(const std::string& name) const;
  Ref<MSpriteInfo> FindSprite(const std::string& name) const;
  Ref<MFuncPoint> FindPoint(int id) const;
  // In world units.
  Vec3 PositionOf(const MFuncPoint& point) const;
  // Has the sprite saved when the story ends.
  static void NotifyChanged(int spriteId);

  static UIDataModule& UIData();
  static void Broadcast(int dataId, int64_t tag = 0);
  // Without animation.
  static void OpenPanel(UIPanel panel);
  static void ClosePanel(UIPanel panel);

  Handle<OperaPlayer> _player;
  Ref<MMapInfo> _map;

 private:
  InstructionType _instType;
  bool _prepared = false;
  bool _completed = false;
};

}  // namespace Tessel
