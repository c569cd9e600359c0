#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/production/recipes/ItemBatch.h"

namespace Tessel {

class BuildingSlot;
class MapItemDataExchange;
class RecipePlus;
class SlotInfo;
class SuperItem;

// What one use did to a slot. `after` is the capacity when the slot filled.
struct SlotChange {
  int index = 0;
  int before = 0;
  int after = 0;
};

// A machine that turns materials into points, and every slot that they fill into one fixed product. Points that arrive
// while all slots cool down wait as a leftover.
class MapItemExchangeMachine : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  Ref<MapItemDataExchange> ExchangeData() const { return _exchangeData; }
  // Both are empty for a building that names no BuildingSlot row.
  Ref<BuildingSlot> SlotData() const { return _buildingSlot; }
  Ref<SuperItem> Product() const { return _product; }
  // What ends a cool-down at once.
  int SpeedID() const;
  int SpeedCnt() const;
  std::string SpeedIcon() const;

  int AllRecipeCnt() const;
  Ref<RecipePlus> GetRecipeByIndex(int index) const;
  // The player can pay for one of its recipes.
  bool CanExchange() const;

  const std::vector<Ref<SlotInfo>>& SlotArr() const { return _slotArr; }
  Ref<SlotInfo> GetSlotInfoByIndex(int index) const { return ElementOr(_slotArr, index); }
  bool IsCoolingDown() const { return State() == MapItemState::ExchangeMachine_CoolDown; }
  // The slot that is being filled.
  int LastIndex() const;
  void SetLastIndex(int index);
  int LeftProgress() const;
  void ClearLeftProgress();

  // Gives the change of the first slot, and of one that took the rest without filling. Empty when it takes no points.
  std::vector<SlotChange> AddProgress(int pro);
  void CheckState();

  // Saving: a second after the last use of a run, or at once when a use has granted a product.
  void AddUseItem(int id, int cnt) { _batch.Use(id, cnt); }
  void AddAddItem(int id, int cnt) { _batch.Add(id, cnt); }
  void TrySave();
  // Whatever waits, without delay.
  void SaveNow();

  void RefreshConvertProductUI() { RefreshTip(SceneTipType::ConvertProduct); }
  void ClickTips();

  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;
  bool SetState(MapItemState state) override;
  void RefreshAnim() override;
  bool CheckTipShow(SceneTipType tipType) override;

 private:
  void OnInitData() override;
  Ref<IMapItemEvent> _initEvent() override;
  void OnDisPose() override;
  void OnFirstAddToScene() override { RefreshConvertProductUI(); }
  bool FogChangeNotify() const override { return true; }
  void OnFogStageChange(MSpriteState state) override;

  // Moves LastIndex on to a slot that takes points, if there is one, and gives the slot there.
  SlotInfo& ResetLastSlot();

  std::vector<Ref<SlotInfo>> _slotArr;
  Ref<BuildingSlot> _buildingSlot;
  Ref<SuperItem> _product;
  ItemBatch _batch;
  Ref<MapItemDataExchange> _exchangeData;
};

}  // namespace Tessel
