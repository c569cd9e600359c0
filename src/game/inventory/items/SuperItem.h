#pragma once

#include "game/Prelude.h"
#include "game/inventory/items/ItemTypes.h"

namespace Tessel {

class TransactionBase;

enum class MissionRewardType { None, Item, Money, MapRes, Crop, Feeder, Progress, ResourceDrop };

// A reward or a cost: its kind, id and count.
// TODO(inventory)
class SuperItem : public Object {
 public:
  SuperItem() = default;
  SuperItem(MissionRewardType itemType, int itemId, int itemCnt) {}

  MissionRewardType RewardType() const { return MissionRewardType::None; }
  int ID() const { return 0; }
  int Cnt() const { return 0; }
  int CurCnt() const { return 0; }
  void TransactionAddItem(TransactionBase* transaction, const std::string& source, bool fly, ItemFlyType flyType,
                          bool setFlyPos, Vec3 pos) {}

  std::string Icon() const { return {}; }
  std::string Name() const { return {}; }
  void ConditionAddItem(TransactionBase* transaction) {}
  void SetFlyStartPos(Vec3 startPos) {}
};

}  // namespace Tessel
