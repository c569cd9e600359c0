#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class BuffInfo;
class JsonNode;

// The active buffs.
// TODO(inventory)
class BuffModule : public BaseGameModule {
 public:
  BuffModule() { _moduleId = GameModule::Buff; }

  void AddBuff(int id, bool noPop) {}
  float GetPhyPer() const { return 1; }

  void ImportFromJson(const JsonNode* node) {}

  Ref<BuffInfo> FindBuff(int id) const { return nullptr; }
};

}  // namespace Tessel
