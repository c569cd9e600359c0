#pragma once

#include "game/story/script/InstructionCollection.h"

namespace Tessel {

// The place that a story has reached in its list of instructions. A batch is open while there is energy, which an
// exclusive instruction uses up.
class OperaScript {
 public:
  void clear();
  bool appendInstruction(const Ref<BasePlayInstruction>& ins) { return _instructionList.addInstruction(ins); }
  InstructionCollection& Instructions() { return _instructionList; }

  void beginPlay();
  void playNext() { _energy = 1; }
  void popInstruction();
  // What the last pop took, if anything.
  Ref<BasePlayInstruction> CurrentInstruction() const { return _curInstruction; }
  int Energy() const { return _energy; }
  bool IsOver() const { return _playingCursor >= _instructionList.Count(); }

  // Skips every instruction that has not been taken, and clears the script.
  void Stop(OperaPlayer& player);

 private:
  InstructionCollection _instructionList;
  int _playingCursor = 0;
  int _energy = 0;
  Ref<BasePlayInstruction> _curInstruction;
};

}  // namespace Tessel
