#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The rewards for time spent playing.
// TODO(events)
class OnlineAwardModule : public BaseGameModule {
 public:
  OnlineAwardModule() { _moduleId = GameModule::OnlineAward; }

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
  // Must forget all progress: the next account's save may lack this group.
  void Dispose() override {}
  int GetLeftTime() const { return 0; }
  bool HasDrawed() const { return true; }
};

}  // namespace Tessel
