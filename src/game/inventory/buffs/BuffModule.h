#pragma once

#include <vector>

#include "game/framework/core/BaseGameModule.h"
#include "game/inventory/buffs/BuffInfo.h"

namespace Tessel {

class JsonNode;

// The active buffs, in the order in which they were first gained. EVENT_REFRESH_BUFF tells of changes.
class BuffModule : public BaseGameModule {
 public:
  BuffModule();

  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void Dispose() override { _buffList.clear(); }

  // Extends a buff that is running. With `noPop` the caller shows it later.
  void AddBuff(int id, bool noPop);
  // Queues the popup of a buff that the player has, and tells the HUD.
  void ShowBuff(int id);

  Ref<BuffInfo> FindBuff(int id) const;
  std::vector<Ref<BuffInfo>> FindBuffByType(BuffType type) const;
  int BuffCnt() const { return Count(_buffList); }
  Ref<BuffInfo> GetBuffInfoByIndex(int index) const { return ElementOr(_buffList, index); }
  // The strength that one point of durability costs.
  float GetPhyPer() const;

  void ImportFromJson(const JsonNode* src);

 private:
  std::vector<Ref<BuffInfo>> _buffList;
};

}  // namespace Tessel
