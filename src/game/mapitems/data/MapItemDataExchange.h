#pragma once

#include "game/mapitems/data/MapItemDataRecipe.h"

namespace Tessel {

// One slot of an exchange machine.
struct SlotInfoData : Object {
  int Index = 0;
  int slotState = 0;
  int currentProgress = 0;
  int64_t completeStamp = 0;
};

// The record of an exchange machine, with a slot for each entry of its row's unlockMes. A slot is reached by its
// position: one outside the list is logged, reads as 0 and takes no change.
class MapItemDataExchange : public MapItemDataRecipe {
 public:
  explicit MapItemDataExchange(int id);

  int SlotCount() const { return Count(_slotDataArr); }
  Ref<SlotInfoData> GetData(int i) const;
  int GetSlotIndex(int i) const;
  int GetSlotState(int i) const;
  void SetSlotState(int i, int state);
  int GetCurrentProgress(int i) const;
  void SetCurrentProgress(int i, int progress);
  // Server seconds.
  int64_t GetCompleteStamp(int i) const;
  void SetCompleteStamp(int i, int64_t stamp);

  int LastIndex() const { return _lastIndex; }
  void SetLastIndex(int index) { _lastIndex = index; }
  // Points that no slot had room for.
  int LeftProgress() const { return _leftProgress; }
  void SetLeftProgress(int progress) { _leftProgress = progress; }
  // Not saved.
  bool NeedShowTips() const { return _needShowTips; }
  void SetNeedShowTips(bool need) { _needShowTips = need; }

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  std::vector<Ref<SlotInfoData>> _slotDataArr;
  int _lastIndex = 0;
  int _leftProgress = 0;
  bool _needShowTips = true;
};

}  // namespace Tessel
