#pragma once

#include <string>

#include "engine/base/Collections.h"
#include "game/framework/containers/SimpleList.h"
#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

// Runs the instructions of one batch side by side, and knows the story's characters by name.
class OperaPlayer : public Object {
 public:
  Ref<MMapInfo> Map() const;

  void preparePlaying();
  // Null is ignored.
  void loadInstruction(const Ref<BasePlayInstruction>& ins);
  void onFrame(int64_t time, int delta);
  bool IsPlaying() const { return _instructionList.Count() > 0; }
  // Forgets the characters, and takes those that the story has made off the map.
  void reset();
  // Both end the batch and reset: the first with every effect at its end, the second wherever they are.
  void Stop();
  void Abandon();

  // Leaves the rest of a frame to the next instruction.
  void recordAppendDelta(int ms) { _appendDelta = ms; }
  void doSoundPlaying(int soundId);

  void registerStoryNpc(const std::string& name, const Ref<StoryNpc>& npc);
  // Registers the sprite's view, whatever it is.
  Ref<StoryNpc> RegisterSprite(const std::string& name, const MSpriteInfo& sprite);
  void UnregisterStoryNpc(const std::string& name) { _storyNpcMap.erase(name); }
  // A name that is not registered is sought among the map's tags.
  Ref<StoryNpc> findNpc(const std::string& name);
  Ref<StoryNpc> findNpcByID(int resId) const;
  void PrepareStoryNpcInMap();

 private:
  // False once the instruction is over.
  bool _processInstruction(BasePlayInstruction& instruction, int64_t time, int delta);

  SimpleList<Ref<BasePlayInstruction>> _instructionList;
  int _appendDelta = 0;
  OrderedMap<std::string, Ref<StoryNpc>> _storyNpcMap;
};

}  // namespace Tessel
