#pragma once

#include <vector>

#include "game/story/script/InstructionCollection.h"

namespace Tessel {

class StoryInsPack;

// One instruction of a pack, with what an editor needs to know of it.
class StoryInsSlot : public Object {
 public:
  StoryInsSlot(StoryInsPack& pack, Ref<BasePlayInstruction> instruction);

  Ref<BasePlayInstruction> Instruction() const { return _instruction; }
  InstructionType InsType() const { return _instruction ? _instruction->InsType() : InstructionType::None; }
  bool Exclusive() const { return _instruction && _instruction->Exclusive; }

  bool IsActive() const { return _active; }
  // A pack has at most one active slot.
  void setActive();
  void setInactive() { _active = false; }
  bool DataChanged() const { return _changed; }
  void clearChangedTag() { _changed = false; }

 private:
  Handle<StoryInsPack> _pack;
  Ref<BasePlayInstruction> _instruction;
  bool _changed = true;
  bool _active = false;
};

// A script in a form that can be edited, and played any number of times.
class StoryInsPack : public Object {
 public:
  void importInstructions(const InstructionCollection& collection);
  void exportInstructions(InstructionCollection* collection, bool clone) const;

  // Null is ignored.
  void addInstruction(const Ref<BasePlayInstruction>& instruction);
  void removeAt(int index);
  void clear() { _slots.clear(); }
  int Count() const { return engine::Count(_slots); }
  Ref<StoryInsSlot> Item(int index) const { return ElementOr(_slots, index); }

  void clearActive();
  // False without an active slot, or when it is at that end.
  bool upActiveSlot() { return MoveActiveSlot(-1); }
  bool downActiveSlot() { return MoveActiveSlot(1); }

  bool DataChanged = false;

 private:
  bool MoveActiveSlot(int step);

  std::vector<Ref<StoryInsSlot>> _slots;
};

}  // namespace Tessel
