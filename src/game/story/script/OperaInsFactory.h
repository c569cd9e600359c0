#pragma once

#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

// Makes instructions. Whatever names no type gives one that does nothing.
class OperaInsFactory {
 public:
  static Ref<BasePlayInstruction> createInstruction(const IAttributes* attributes);
  static Ref<BasePlayInstruction> createInstruction(int type);
};

}  // namespace Tessel
