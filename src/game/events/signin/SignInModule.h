#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The daily sign-in.
// TODO(events)
class SignInModule : public BaseGameModule {
 public:
  SignInModule() { _moduleId = GameModule::SignIn; }

  void InitStaticData() {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }
  bool CanSign() const { return false; }
};

}  // namespace Tessel
