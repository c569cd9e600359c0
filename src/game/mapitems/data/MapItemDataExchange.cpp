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
  const auto row = StaticDataFactory::findMapBuilding(id);
  const int slotCount = row ? row->getUnlockMesCount() : 0;
  for (int i = 0; i < slotCount; ++i) _slotDataArr.emplace_back(MakeRef<SlotInfoData>())->Index = i;
}

void MapItemDataExchange::ImportFromJson(const JsonNode& node) {
  MapItemDataRecipe::ImportFromJson(node);
  LastIndex = node.GetAttributeInt("ldx");
  LeftProgress = node.GetAttributeInt("lpro");

  const std::vector<Ref<JsonNode>> saved = ElementsOf(node, "bds");
  for (int i = Count(_slotDataArr); i < Count(saved); ++i) Debug::LogError(Format("{0}索引不存在：{1}", ID(), i));
  for (int i = 0; i < std::min(Count(saved), Count(_slotDataArr)); ++i) {
    SlotInfoData& slot = *_slotDataArr[i];
    slot.Index = saved[i]->GetAttributeInt("i");
    slot.slotState = saved[i]->GetAttributeInt("s");
    slot.currentProgress = saved[i]->GetAttributeInt("cp");
    slot.completeStamp = saved[i]->GetAttributeLong("cs");
  }
}

void MapItemDataExchange::DoValidExporting(JsonExporter& writer) const {
  MapItemDataRecipe::DoValidExporting(writer);
  writer.ExportPrty("ldx", LastIndex);
  writer.ExportPrty("lpro", LeftProgress);
  ExportObjects(writer, "bds", _slotDataArr, [&](const Ref<SlotInfoData>& slot) {
    writer.ExportPrty("i", slot->Index);
    writer.ExportPrty("s", slot->slotState);
    writer.ExportPrty("cp", slot->currentProgress);
    writer.ExportPrty("cs", slot->completeStamp);
  });
}

}  // namespace Tessel
