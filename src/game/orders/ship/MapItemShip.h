#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/orders/ship/ShipOrderModule.h"

namespace Tessel {

// The dock. It starts the cycle of ship orders, and shows its state through the ship's flights and two bubbles.
class MapItemShip : public MapItemBuilding {
 public:
  explicit MapItemShip(int id);

  int LeftTime() const;
  int DiamondSpeedCnt() const;

  void RefreshCommitUI() { RefreshTip(SceneTipType::BuildingOrder); }
  void RefreshRewardUI() { RefreshTip(SceneTipType::ShipReward); }
  // Plays the way into a state that the cycle has just entered.
  void ShowChangeTo(ShipState state);
  void ShowShipLeave();

  bool CheckTipShow(SceneTipType tipType) override;
  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;

 private:
  // The last flight that was started; it is remembered after its end.
  enum class Flight { None, Leaving, Arriving };

  void OnInit() override;
  void OnFirstAddToScene() override;
  Ref<IMapItemEvent> _initEvent() override;

  void ShowShipState(ShipState state);
  void ShowShipIdle();
  void ShowShipIdleNoFeiTing();
  void ShowShipCome();
  void OnShipLeave();
  void StartFlight(Flight flight);

  int _animTimeLeft = 0;  // Milliseconds.
  Flight _animType = Flight::None;
};

}  // namespace Tessel
