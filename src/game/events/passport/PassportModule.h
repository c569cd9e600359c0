#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class PassportInfo;
class JsonNode;

// The season passes.
// TODO(events)
class PassportModule : public BaseGameModule {
 public:
  PassportModule() { _moduleId = GameModule::Passport; }

  void CheckActivePassport() {}
  void CheckPassportLimitTime() {}

  void ImportFromJson(const JsonNode* node) {}
  // Must forget all progress: the next account's save may lack this group.
  void Dispose() override {}

  Ref<PassportInfo> GetPassport(int id) const { return nullptr; }
  int PassportCnt() const { return 0; }
  Ref<PassportInfo> GetPassportByIndex(int index) const { return nullptr; }
  void SetIsShowUnlockAnim(int id, bool isShow) {}
};

}  // namespace Tessel
