#pragma once

#include "game/Prelude.h"

namespace Tessel {

class BuildingSlot;
class MapItemDataExchange;
class MapItemExchangeMachine;
class MapTask;

enum class SlotState { IDLE = 0, COOLDOWN = 1 };

// One slot of an exchange machine. Points fill it; then it grants the machine's product and cools down.
class SlotInfo : public Object {
 public:
  SlotInfo(MapItemExchangeMachine& machine, int index);

  int SlotIndex() const { return _index; }
  SlotState State() const;
  bool IsIdle() const { return State() == SlotState::IDLE; }
  int CurProgress() const;
  int MaxProgress() const;
  // The cool-down's end in server time, and the seconds until then.
  int64_t CompleteStamp() const;
  int LeftTime() const;
  // It cools down, and the player holds what ends that.
  bool CanCoolDown() const;

  // Returns the points that did not fit.
  int AddProgress(int pro);
  void SetCurProgress(int progress);
  void SetSlotState(SlotState state);
  // Pays the speed-up item to end the cool-down.
  void SpeedCoolDown();

  void AfterImportData();
  void Dispose();

 private:
  void AfterCoolDown() { SetSlotState(SlotState::IDLE); }
  void ResetTask();
  void GrantProduct();
  void CheckLeftProgress();

  Handle<MapItemExchangeMachine> _building;
  int _index;
  Ref<BuildingSlot> _slotData;
  Ref<MapItemDataExchange> _record;  // The machine's, where this slot is at `_index`.
  Ref<MapTask> _slotTask;
};

}  // namespace Tessel
