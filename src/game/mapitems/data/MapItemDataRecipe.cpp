/*
 * Saves and loads the recipe, field and animal records as a chain: a field or an animal first runs
 * the recipe step, which first runs the building step. Each level touches just its own keys.
 */
#include "game/mapitems/data/MapItemDataRecipe.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/mapitems/data/MapItemDataBuilding.h"

namespace Tessel {

int64_t MapItemDataRecipe::LeftTime() const {
  // A stamp of 1000 at server time 1010 gives -10. A stamp still at 0 also reads as long past.
  return _nextStamp - GameManager::ServerTime();
}

void MapItemDataRecipe::ImportFromJson(const JsonNode& node) {
  MapItemDataBuilding::ImportFromJson(node);
  // The current values are the defaults here, so a record without these keys leaves them as they
  // are.
  _nextStamp = node.GetAttributeLong("ns", _nextStamp);
  _curRecipeID = node.GetAttributeInt("cr", _curRecipeID);
}

void MapItemDataRecipe::DoValidExporting(JsonExporter& writer) const {
  MapItemDataBuilding::DoValidExporting(writer);
  writer.ExportPrty("ns", _nextStamp);
  writer.ExportPrty("cr", _curRecipeID);
}

void MapItemDataPlant::ImportFromJson(const JsonNode& node) {
  MapItemDataRecipe::ImportFromJson(node);
  _recipeIndex = node.GetAttributeInt("ri");
  _curCropID = node.GetAttributeInt("ccid");
  _endStamp = node.GetAttributeLong("edsp");
}

void MapItemDataPlant::DoValidExporting(JsonExporter& writer) const {
  MapItemDataRecipe::DoValidExporting(writer);
  writer.ExportPrty("ri", _recipeIndex);
  writer.ExportPrty("ccid", _curCropID);
  writer.ExportPrty("edsp", _endStamp);
}

void MapItemDataAnimal::ImportFromJson(const JsonNode& node) {
  MapItemDataRecipe::ImportFromJson(node);
  // The count is taken as saved, without the limit of AddProduct: the maximum is not in the record
  // and may still be 1 at this point.
  _productCnt = node.GetAttributeInt("pdc");
}

void MapItemDataAnimal::DoValidExporting(JsonExporter& writer) const {
  MapItemDataRecipe::DoValidExporting(writer);
  writer.ExportPrty("pdc", _productCnt);
}

}  // namespace Tessel
