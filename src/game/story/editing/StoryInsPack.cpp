/*
 * Wraps a script's instructions in slots that an editor can select, move and remove. Import
 * appends to the slots already there, and export hands the instructions on in slot order. A slot
 * reaches back to its pack to clear the old selection before it becomes active itself.
 */
#include "game/story/editing/StoryInsPack.h"

namespace Tessel {

StoryInsSlot::StoryInsSlot(StoryInsPack& pack, Ref<BasePlayInstruction> instruction)
    : _pack(&pack), _instruction(std::move(instruction)) {}

void StoryInsSlot::setActive() {
  if (_pack) _pack->clearActive();
  _active = true;
}

void StoryInsPack::importInstructions(const InstructionCollection& collection) {
  for (const Ref<BasePlayInstruction>& instruction : collection.Items()) addInstruction(instruction);
}

void StoryInsPack::exportInstructions(InstructionCollection* collection, bool clone) const {
  if (!collection) return;

  for (const Ref<StoryInsSlot>& slot : _slots) {
    // Without `clone` the collection shares its instruction objects with the pack. The slots added
    // here hold no null, as addInstruction turns it away.
    collection->addInstruction(clone ? slot->Instruction()->clone() : slot->Instruction());
  }
}

void StoryInsPack::addInstruction(const Ref<BasePlayInstruction>& instruction) {
  if (!instruction) return;

  _slots.push_back(MakeRef<StoryInsSlot>(*this, instruction));
  DataChanged = true;
}

void StoryInsPack::removeAt(int index) {
  if (IsIndexOf(_slots, index)) _slots.erase(_slots.begin() + index);
  DataChanged = true;
}

void StoryInsPack::clearActive() {
  for (const Ref<StoryInsSlot>& slot : _slots) slot->setInactive();
}

bool StoryInsPack::MoveActiveSlot(int step) {
  for (int i = 0; i < Count(); ++i) {
    if (!_slots[i]->IsActive()) continue;
    if (!IsIndexOf(_slots, i + step)) return false;

    std::swap(_slots[i], _slots[i + step]);
    // Going on with step 1 would meet the same slot again at i + 1 and carry it to the end.
    return true;
  }
  return false;
}

}  // namespace Tessel
