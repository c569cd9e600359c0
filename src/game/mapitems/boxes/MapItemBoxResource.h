#pragma once

#include "game/inventory/gathering/MapItemResource.h"

namespace Tessel {

// A treasure box. It is selected while a character stands near, opens at a touch, pays its drop and fades away.
class MapItemBoxResource : public MapItemResource {
 public:
  // In cells, diagonals included.
  static constexpr int kReach = 2;

  using MapItemResource::MapItemResource;

  // Selects or deselects it by where the characters stand.
  void RefreshState();
  bool IsClosed() const { return State() == MapItemState::Idle || State() == MapItemState::Resource_Selected; }
  // Opens it, once.
  void GetBoxReward();

  // For the reward's transaction. The box fades once both flags are set.
  bool TransactionOver() const { return _transactionOver; }
  void SetTransactionOver(bool over) { _transactionOver = over; }
  bool BoxAnimOver() const { return _boxAnimOver; }
  void ResetBoxState();
  // True when opening has changed the scene's progress record, which must then be saved too.
  virtual bool CheckBoxIndex() { return false; }

  void onFrameUpdate(int64_t currentTime, int delta) override;
  void setValid(bool valid) override;
  bool SetState(MapItemState state) override;
  bool CheckTipShow(SceneTipType tipType) override;

 protected:
  Ref<IMapItemEvent> _initEvent() override;
  void OnDisPose() override;

 private:
  void SendInvalidBroadcast() const;

  bool _transactionOver = false;
  bool _boxAnimOver = false;
};

}  // namespace Tessel
