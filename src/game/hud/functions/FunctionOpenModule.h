#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/functions/FunctionType.h"

namespace Tessel {

class JsonNode;

// Which features the player has unlocked.
// TODO(hud)
class FunctionOpenModule : public BaseGameModule {
 public:
  FunctionOpenModule() { _moduleId = GameModule::FunctionOpen; }

  void InisBoardCast() {}
  bool GetFunctionOpen(FunctionType fType, bool check) { return _isOpen || GameManager::HasLoadedData; }
  void SetFunctionOpen(FunctionType fType, bool onlySet) { _isOpen = true; }

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }

 private:
  bool _isOpen = false;
};

}  // namespace Tessel
