#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonNode;
class SpecialOrder;
class SuperItem;

enum class OrderStatus { None = 0, Valid = 1, Reseting = 2 };

struct OrderType {
  // The types of customer.
  static constexpr int Normal = 1;
  static constexpr int Special = 2;
  // The last grade of the cycle, which comes with a chest.
  static constexpr int SpecialGrade = 4;
};

// One slot of the order board, and the order that it holds now.
class PlayerOrder : public Object {
 public:
  using Items = std::vector<Ref<SuperItem>>;

  explicit PlayerOrder(int idx) : _index(idx) {}

  int Index() const { return _index; }
  const Items& Materials() const { return _materials; }
  int ExpNum() const { return _expNum; }
  int GoldNum() const { return _goldNum; }
  int PhyNum() const { return _phyNum; }
  int NpcId() const { return _npcId; }
  int Grade() const { return _grade; }
  void SetGrade(int grade) { _grade = grade; }
  OrderStatus Status() const { return _status; }
  // A change saves the slot.
  void SetStatus(OrderStatus status);
  // Server time.
  int64_t ResetFinishTime() const { return _resetFinishTime; }
  void SetResetFinishTime(int64_t time) { _resetFinishTime = time; }

  // The player holds every material.
  bool OK() const;
  // The missing materials that diamonds can buy, and their price.
  bool HasCanBuy() const;
  Items AllCanBuyMetarials() const;
  int CanBuyLackNeedDiamond() const;
  int LackNeedDiamond() const;
  // The diamonds that end a wait of so many seconds.
  static int SpeedCost(int64_t leftTime);

  // Replaces the order and saves the slot. The references are the board's own memory of the last customers and the last
  // special order. With `autoSaveItem` the same transaction pays what Use and GetReward have noted.
  void GenerateNewOrder(int& normalNpc, int& specialNpc, int& fixedOrderIdx, bool autoSaveItem);
  // Takes the special order after `index`; false once they have all been handed out.
  bool GenerateFixedOrder(int& index);
  // Rewards are not saved, since they follow from the rest. Expects those of a cleared slot.
  void CalOderBaseReward();
  // Keeps the grade, from which the next order's follows.
  void Clear();

  // A delivery. Neither changes what the player has: the next order's transaction does.
  void Use();
  // Shows the rewards. `pValue` is the chance, in percent, of a chest's rare drop.
  void GetReward(int& pValue, int& isInitOrder);

  // The chests that held the rare drop, for the developer panel to reset and report.
  static inline int RareChestCount = 0;

  std::string ExportToJson() const;
  void ImportFromJson(const JsonNode& node);

 private:
  bool GenerateRandomOrder(int& normalNpc, int& specialNpc);
  void TakeRewardsOf(const SpecialOrder& row);
  float multiplierValue() const;
  Items RollChest(int& pValue, int& isInitOrder) const;
  void traceLog(const char* event) const;

  int _index;
  Items _materials;
  int _expNum = 0;
  int _goldNum = 0;
  int _phyNum = 0;
  int _npcId = 0;
  int _grade = 0;
  OrderStatus _status = OrderStatus::None;
  int64_t _resetFinishTime = 0;
  // The SpecialOrder row, if it came from one.
  int _fixdOrderId = 0;
  // Counts by item id.
  OrderedMap<int, int> _costDic;
  OrderedMap<int, int> _rewardDic;
};

}  // namespace Tessel
