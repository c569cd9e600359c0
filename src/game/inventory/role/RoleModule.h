#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// The player's level, currencies and settings.
// TODO(inventory)
class RoleModule : public BaseGameModule {
 public:
  RoleModule() { _moduleId = GameModule::Role; }

  void InitStaticData() {}
  void CheckNeedSynToServer() {}

  int Level() const { return 0; }
  int Gold() const { return 0; }
  int Diamond() const { return 0; }
  int Exp() const { return 0; }
  int Phy() const { return 0; }
  int MaxPhy() const { return 0; }

  void AddMoney(int id, int cnt, const std::string& source, bool showAnim) {}
  bool SubMoney(int id, int cnt, const std::string& source, int productid) { return false; }
  void AddDurability(int addValue) {}
  void SubDurability(int subValue) {}
  void SetIsCloseAppNotice(bool closed) {}

  void ImportFromJson(const JsonNode* node) {}
  std::string ExportToJson() const { return {}; }

  int Durability() const { return 0; }
  int ExchangeCnt() const { return 0; }
  int FaceBookRewardCount() const { return 0; }
  bool IsCloseAppNotice() const { return false; }
  bool IsCloseSound() const { return false; }
  bool IsCloseNotice() const { return false; }
  bool IsCloseMusic() const { return false; }
  int64_t LastGetPhyTime() const { return 0; }
  std::string ExportNotice() const { return {}; }
};

}  // namespace Tessel
