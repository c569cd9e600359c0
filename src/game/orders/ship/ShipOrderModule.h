#pragma once

#include <array>

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;
class MapItemShip;
class SuperItem;

enum class ShipState {
  None,
  Idle,
  Ship_Wait_Fill,   // Docked, and open for loading.
  Ship_Wait_Order,  // Away; its next order has been drawn.
  Ship_Wait_Claim,  // Gone with its load, and the reward waits.
};

// The cycle of the merchant ship. Its order is a grid of boxes: three lines, with a column for each kind of goods. Each
// full line earns one more tier of the reward.
class ShipOrderModule : public BaseGameModule {
 public:
  using Items = std::vector<Ref<SuperItem>>;

  static constexpr int kLineCnt = 3;

  ShipOrderModule();

  void OnStaticInit() override;
  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void Dispose() override;

  void ImportFromJson(const JsonNode* jsonsrc);
  std::string ExportToJson() const;
  // Takes the one step whose time has come while the player was away.
  void AfterImportData();

  ShipState State() const { return _state; }
  // Seconds until the ship leaves or comes back.
  int LeftTime() const;
  int DiamondSpeedCnt() const;
  // Whether the ship has yet to be seen arriving. Asking clears it.
  bool PlayShipCome() { return std::exchange(_playShipCome, false); }
  // Empty when the loaded map has none.
  static Ref<MapItemShip> SceneShip();

  int MaterialCnt() const { return Count(_materials); }
  Ref<SuperItem> GetMaterial(int index) const;
  // One or two entries.
  Items GetReward(int index) const;
  // Whether a box is loaded. They are numbered line by line.
  bool GetExchangeState(int index) const;
  bool IsLoaded(int row, int col) const { return GetExchangeState(row * MaterialCnt() + col); }
  int GetExchangeLineCnt() const;
  bool IsFull() const { return GetExchangeLineCnt() == kLineCnt; }
  // Whether the player has the goods for an open box.
  bool CanCommit() const;

  // Starts the cycle, the first time only.
  void SetShipOrderActive();
  void ShipClick();
  // Each of these three acts only in its own state.
  void Delivery();
  void ReceiveReward(const Ref<MapItemShip>& ship);
  void SureSpeed();

  // For the transaction that loads a box.
  void SetExchangeState(int row, int colCnt, int col);
  static void ChangeOrderLog(int orderid, int moneyNum);

 private:
  void InitOrder();
  void InitReward();
  Items EarnedAwards() const;
  void RefreshState();
  void AfterOrderWait();
  void AfterOrderFill();
  void AfterOrderInitTime();
  void SetState(ShipState st);
  void OnItemChanged(int dataId, int64_t tag, IShareableData* data);
  static void RefreshCommitUI();

  Items _materials;
  int _sperialItemID = 0;
  std::array<Items, kLineCnt> _rewards;
  // A bit for each box.
  int _exchangeState = 0;
  // Seconds.
  int _op_ship_wait_time = 0;
  int _op_ship_order_time = 0;
  // Server time: when the ship left with its load (0 when it has not), and when the state's timer ends.
  int64_t _when_claim_show_time = 0;
  int64_t _ship_nextstamp = 0;
  ShipState _state = ShipState::None;
  bool _isActive = false;
  bool _playShipCome = false;
};

}  // namespace Tessel
