#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Collections.h"
#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

// A list of instructions and its text form: a JSON array with an object for each, in the order they are played.
class InstructionCollection {
 public:
  // False for null.
  bool addInstruction(const Ref<BasePlayInstruction>& instruction);
  bool removeInstruction(int index);
  void clear() { _instructions.clear(); }

  int Count() const { return engine::Count(_instructions); }
  // Empty outside the list.
  Ref<BasePlayInstruction> Item(int index) const { return ElementOr(_instructions, index); }
  const std::vector<Ref<BasePlayInstruction>>& Items() const { return _instructions; }

  // Appends the script's instructions. Throws JsonSyntaxError.
  void loadScript(std::string_view text);
  std::string exportScript() const;

 private:
  std::vector<Ref<BasePlayInstruction>> _instructions;
};

}  // namespace Tessel
