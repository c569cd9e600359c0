/*
 * Keeps the slots of an exchange machine and carries them to and from its save record. The
 * constructor sizes the list from the static row, and the accessors go through GetData, which does
 * the range check for them. Loading fills the existing slots by position and does not change their
 * number, so the row decides how many there are, not the save.
 */
#include "game/mapitems/data/MapItemDataExchange.h"

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/mapitems/data/MapItemDataRecipe.h"
#include "game/mapitems/data/RecordLists.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"

namespace Tessel {

MapItemDataExchange::MapItemDataExchange(int id) : MapItemDataRecipe(id) {
  // An id without a row gives a machine with no slots, and every later access by position is then
  // logged.
  const auto row = StaticDataFactory::findMapBuilding(id);
  const int slotCount = row ? row->getUnlockMesCount() : 0;
  for (int i = 0; i < slotCount; ++i) _slotDataArr.emplace_back(MakeRef<SlotInfoData>())->Index = i;
}

// The caller gets the shared slot itself, so a change made through it changes the record.
Ref<SlotInfoData> MapItemDataExchange::GetData(int i) const {
  if (IsIndexOf(_slotDataArr, i)) return _slotDataArr[i];

  Debug::LogError(Format("{0}索引不存在：{1}", ID(), i));
  return nullptr;
}

int MapItemDataExchange::GetSlotIndex(int i) const {
  const Ref<SlotInfoData> slot = GetData(i);
  return slot ? slot->Index : 0;
}

// A result of 0 can mean a bad position as well as a slot still in its first state; use SlotCount
// to tell them apart.
int MapItemDataExchange::GetSlotState(int i) const {
  const Ref<SlotInfoData> slot = GetData(i);
  return slot ? slot->slotState : 0;
}

void MapItemDataExchange::SetSlotState(int i, int state) {
  if (const Ref<SlotInfoData> slot = GetData(i)) slot->slotState = state;
}

int MapItemDataExchange::GetCurrentProgress(int i) const {
  const Ref<SlotInfoData> slot = GetData(i);
  return slot ? slot->currentProgress : 0;
}

void MapItemDataExchange::SetCurrentProgress(int i, int progress) {
  if (const Ref<SlotInfoData> slot = GetData(i)) slot->currentProgress = progress;
}

int64_t MapItemDataExchange::GetCompleteStamp(int i) const {
  const Ref<SlotInfoData> slot = GetData(i);
  return slot ? slot->completeStamp : 0;
}

void MapItemDataExchange::SetCompleteStamp(int i, int64_t stamp) {
  if (const Ref<SlotInfoData> slot = GetData(i)) slot->completeStamp = stamp;
}

void MapItemDataExchange::ImportFromJson(const JsonNode& node) {
  MapItemDataRecipe::ImportFromJson(node);
  _lastIndex = node.GetAttributeInt("ldx");
  _leftProgress = node.GetAttributeInt("lpro");

  const std::vector<Ref<JsonNode>> saved = ElementsOf(node, "bds");
  for (int i = 0; i < Count(saved); ++i) {
    // With 3 slots and 5 saved entries, positions 3 and 4 are logged and skipped. With 2 saved
    // entries, the third slot keeps what it had.
    const Ref<SlotInfoData> slot = GetData(i);
    if (!slot) continue;

    // The saved number replaces the one given by the constructor, so Index need not equal the
    // position in the list.
    slot->Index = saved[i]->GetAttributeInt("i");
    slot->slotState = saved[i]->GetAttributeInt("s");
    slot->currentProgress = saved[i]->GetAttributeInt("cp");
    slot->completeStamp = saved[i]->GetAttributeLong("cs");
  }
}

void MapItemDataExchange::DoValidExporting(JsonExporter& writer) const {
  MapItemDataRecipe::DoValidExporting(writer);
  writer.ExportPrty("ldx", _lastIndex);
  writer.ExportPrty("lpro", _leftProgress);
  ExportObjects(writer, "bds", _slotDataArr, [&](const Ref<SlotInfoData>& slot) {
    writer.ExportPrty("i", slot->Index);
    writer.ExportPrty("s", slot->slotState);
    writer.ExportPrty("cp", slot->currentProgress);
    writer.ExportPrty("cs", slot->completeStamp);
  });
}

}  // namespace Tessel
