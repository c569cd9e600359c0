/*
 * Walks the instruction list with a cursor. playNext sets the energy to 1, and popping an
 * exclusive instruction brings it to 0, which closes the batch.
 */
#include "game/story/player/OperaScript.h"

namespace Tessel {

void OperaScript::clear() {
  _instructionList.clear();
  _playingCursor = 0;
  _energy = 0;
  _curInstruction = nullptr;
}

void OperaScript::beginPlay() {
  _playingCursor = 0;
  playNext();
}

void OperaScript::popInstruction() {
  _curInstruction = nullptr;
  if (_energy <= 0 || IsOver()) return;

  _curInstruction = _instructionList.Item(_playingCursor++);
  if (_curInstruction->Exclusive) --_energy;
}

void OperaScript::Stop(OperaPlayer& player) {
  // Instructions before the cursor were handed to the player, whose own Stop skips them.
  for (int i = _playingCursor; i < _instructionList.Count(); ++i) {
    const Ref<BasePlayInstruction> instruction = _instructionList.Item(i);
    if (instruction->Completed()) continue;

    instruction->bindPlayer(player);
    instruction->DoSkip();
    instruction->dispose();
  }
  clear();
}

}  // namespace Tessel
