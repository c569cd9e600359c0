/*
 * Runs the two lists of a production machine and saves them as plain arrays of ids. Recipes leave
 * the queue from the front and products leave from the back, both through TakeAt, which answers 0
 * when there is nothing to take.
 */
#include "game/mapitems/data/MapItemDataProduce.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/mapitems/data/MapItemDataRecipe.h"
#include "game/mapitems/data/RecordLists.h"

namespace Tessel {
namespace {

std::vector<int> ReadIds(const JsonNode& node, std::string_view key) {
  std::vector<int> ids;
  for (const Ref<JsonNode>& element : ElementsOf(node, key)) ids.push_back(element->GetIntValue());
  return ids;
}

void ExportIds(JsonExporter& writer, std::string_view key, const std::vector<int>& ids) {
  writer.ExportPrtyName(key);
  writer.BeginArray();
  for (const int id : ids) writer.ExportIntBlock(id);
  writer.EndArray();
}

// Removing an entry moves the later ones down by one, so positions read before the call no longer
// hold.
int TakeAt(std::vector<int>& ids, int index) {
  if (!IsIndexOf(ids, index)) return 0;

  const int id = ids[index];
  ids.erase(ids.begin() + index);
  return id;
}

}  // namespace

void MapItemDataProduce::UnlockSlot() {
  // The count goes up before the broadcast, so a listener that reads it sees the new slot.
  ++_unlockSlotCnt;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MACHINE_SLOT_UNLOCK);
}

int MapItemDataProduce::GetNextRecipeID() {
  return TakeAt(_recipeList, 0);
}

int MapItemDataProduce::Gather() {
  // With 3 products this takes position 2. With none the index is -1, which TakeAt refuses, and
  // the result is 0.
  return TakeAt(_productsList, ProductCnt() - 1);
}

void MapItemDataProduce::ImportFromJson(const JsonNode& node) {
  MapItemDataRecipe::ImportFromJson(node);
  _unlockSlotCnt = node.GetAttributeInt("usc");
  _productsList = ReadIds(node, "pdl");
  _recipeList = ReadIds(node, "rpl");
}

void MapItemDataProduce::DoValidExporting(JsonExporter& writer) const {
  MapItemDataRecipe::DoValidExporting(writer);
  writer.ExportPrty("usc", _unlockSlotCnt);
  ExportIds(writer, "pdl", _productsList);
  ExportIds(writer, "rpl", _recipeList);
}

}  // namespace Tessel
