#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/hud/functions/FunctionType.h"

namespace Tessel {

class JsonNode;

// Which features the player has unlocked.
// TODO(hud)
class FunctionOpenModule : public BaseGameModule {
 public:
  FunctionOpenModule() { _moduleId = GameModule::FunctionOpen; }

  void InisBoardCast() {}
  bool GetFunctionOpen(FunctionType fType, bool check) { return true; }
  void SetFunctionOpen(FunctionType fType, bool onlySet) {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
};

}  // namespace Tessel
