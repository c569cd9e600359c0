/*
 * Keeps the products waiting in the poultry yard and saves them as a list of number triples.
 * Loading rebuilds the list through AddProduct in saved order, so a product keeps its position
 * across a save.
 */
#include "game/mapitems/data/MapItemDataPoultryYard.h"

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/mapitems/data/RecordLists.h"

namespace Tessel {

std::optional<PoultryProductItemData> MapItemDataPoultryYard::GetProductByIndex(int index) const {
  // An empty optional marks a bad index, since a product of three zeros could not be told from a
  // real entry.
  if (!IsIndexOf(_productsList, index)) return std::nullopt;
  return _productsList[index];
}

void MapItemDataPoultryYard::ImportFromJson(const JsonNode& node) {
  MapItemDataBuilding::ImportFromJson(node);
  // AddProduct appends, so without this a second import would list the products twice.
  _productsList.clear();
  for (const Ref<JsonNode>& saved : ElementsOf(node, "pdl")) {
    AddProduct(saved->GetAttributeInt("t"), saved->GetAttributeInt("i"), saved->GetAttributeInt("c"));
  }
}

void MapItemDataPoultryYard::DoValidExporting(JsonExporter& writer) const {
  MapItemDataBuilding::DoValidExporting(writer);
  ExportObjects(writer, "pdl", _productsList, [&](const PoultryProductItemData& product) {
    writer.ExportPrty("t", product.type);
    writer.ExportPrty("i", product.id);
    writer.ExportPrty("c", product.cnt);
  });
}

}  // namespace Tessel
