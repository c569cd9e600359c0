/*
 * Writes a list of items as one JSON array and reads it back in the same order, leaving the fields
 * of an element to the item itself.
 */
#include "game/orders/SavedItems.h"

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/inventory/items/SuperItem.h"

namespace Tessel {

void ExportItems(JsonExporter& json, const std::vector<Ref<SuperItem>>& items) {
  json.BeginArray();
  // An empty list still gives an empty array.
  for (const Ref<SuperItem>& item : items) item->ExportToJson(json);
  json.EndArray();
}

std::vector<Ref<SuperItem>> ImportItems(const JsonNode& array) {
  std::vector<Ref<SuperItem>> items;
  for (const Ref<JsonNode>& entry : array.Children()) {
    items.push_back(MakeRef<SuperItem>());
    items.back()->ImportFromJson(entry.Get());
  }
  return items;
}

}  // namespace Tessel
