#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;
class PlayerOrder;

// What the board on the map shows for a slot.
enum class OrderBoardStatus { Empty = 0, Lacking = 1, Ready = 2, Reseting = 3 };

// The order board: its slots, which open with the player's level, their deliveries and the waits after a deletion.
class OrderModule : public BaseGameModule {
 public:
  OrderModule();

  // Makes the slots, once the static data is in. The first holds the first special order; nothing is saved.
  void InitOrder();
  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void Dispose() override;

  void ImportFromJson(const JsonNode* node);
  // The board's own block. Each slot has another.
  std::string ExportToJson() const;
  // Saves every slot if the save has none yet.
  void CheckNeedSynToServer();

  int OrderCnt() const { return Count(_allPlayerOrder); }
  Ref<PlayerOrder> GetOrdersByIdx(int idx) const;
  // The slots that are not empty. Those whose wait is over get their order first.
  std::vector<Ref<PlayerOrder>> GetValidOrders();
  const std::vector<OrderBoardStatus>& GetOrderBoardStatus() const { return _orderBoardStatus; }
  void UpdateOrderStatus();

  // The caller checks that the player has the materials.
  bool DeliveryOrder(const Ref<PlayerOrder>& order);
  // Only shows the rewards, for the developer panel.
  bool GMDelivery(const Ref<PlayerOrder>& order);
  // These delete the selected order, and end its wait.
  bool ResetOrder();
  bool ResetFinish();

  // After a delivery, the next has to wait until this second of real time.
  bool Delivering() const { return _delivering; }
  void SetDelivering(bool delivering) { _delivering = delivering; }
  float DeliveryFinishTime() const { return _deliveryFinishTime; }
  // The deliveries of this run; the board's pigeon takes off when it changes.
  int Pg_state() const { return _pg_state; }

 private:
  static constexpr int kResetCheckGap = 1000;

  void PlayerLevelUp(int dataId, int64_t tag, IShareableData* data);
  void UpdateItem(int dataId, int64_t tag, IShareableData* data);
  void checkCreateNewOrder();
  void CheckResets();
  void Refill(PlayerOrder& order, bool isDelivery = false);
  void ClearOrder();
  void GiveFirstOrder();
  void ImportBoard(const JsonNode& node);

  std::vector<Ref<PlayerOrder>> _allPlayerOrder;
  std::vector<OrderBoardStatus> _orderBoardStatus;
  int _curLevelOrderNum = 1;
  float _deliveryFinishTime = 0;
  // The last customer of each type.
  int _normalNpcId = 0;
  int _specialNpcId = 0;
  // The chance in percent of a chest's rare drop, and 1 until the first chest has set it.
  int _pValue = 0;
  int _isInitOrder = 1;
  // The position in its sheet of the last special order handed out.
  int _fixedOrderIndex = -1;
  bool _delivering = false;
  int _pg_state = 0;
  bool IsServerSyned = false;
  int _delayTime = kResetCheckGap;
  bool _needCheck = false;
};

}  // namespace Tessel
