#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The hired workers.
// TODO(inventory)
class WorkerModule : public BaseGameModule {
 public:
  WorkerModule() { _moduleId = GameModule::Worker; }

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }

  bool CheckRemainCount(int borrowCount) const { return false; }
};

}  // namespace Tessel
