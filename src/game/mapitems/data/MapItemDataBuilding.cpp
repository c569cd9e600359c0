/*
 * Loads and saves the building kinds that add a single value to the common record. Each override
 * runs the MapItemDataBuilding step first and then handles its own key, so a key changed on one
 * side must change on the other.
 */
#include "game/mapitems/data/MapItemDataBuilding.h"

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"

namespace Tessel {

void MapItemDataFlowerShip::ImportFromJson(const JsonNode& node) {
  MapItemDataBuilding::ImportFromJson(node);
  _saveBuildingState = ReadLook(node, "nsbs", "sbs");
}

void MapItemDataFlowerShip::DoValidExporting(JsonExporter& writer) const {
  MapItemDataBuilding::DoValidExporting(writer);
  writer.ExportPrty("nsbs", _saveBuildingState);
}

void MapItemDataClickGetReward::ImportFromJson(const JsonNode& node) {
  MapItemDataBuilding::ImportFromJson(node);
  // The current flag goes in as the default, so a record without "hg" leaves it alone. Any number
  // but 1 reads as not taken.
  _hasGet = node.GetAttributeInt("hg", _hasGet) == 1;
}

void MapItemDataClickGetReward::DoValidExporting(JsonExporter& writer) const {
  MapItemDataBuilding::DoValidExporting(writer);
  writer.ExportPrty("hg", _hasGet ? 1 : 0);
}

void MapItemDataRepairBuilding::ImportFromJson(const JsonNode& node) {
  MapItemDataBuilding::ImportFromJson(node);
  _index = node.GetAttributeInt("x", _index);
}

void MapItemDataRepairBuilding::DoValidExporting(JsonExporter& writer) const {
  MapItemDataBuilding::DoValidExporting(writer);
  writer.ExportPrty("x", _index);
}

}  // namespace Tessel
