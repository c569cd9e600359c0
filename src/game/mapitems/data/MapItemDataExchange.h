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

// The record of an exchange machine, with a slot for each entry of its row's unlockMes.
class MapItemDataExchange : public MapItemDataRecipe {
 public:
  explicit MapItemDataExchange(int id);

  const std::vector<Ref<SlotInfoData>>& SlotDataArr() const { return _slotDataArr; }
  // Not saved.
  bool NeedShowTips() const { return _needShowTips; }
  void SetNeedShowTips(bool need) { _needShowTips = need; }

  int LastIndex = 0;
  int LeftProgress = 0;

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  std::vector<Ref<SlotInfoData>> _slotDataArr;
  bool _needShowTips = true;
};

}  // namespace Tessel
