/*
 * Keeps the shop keeper's offers, with a status and an end stamp for each. The list comes from
 * static data when the tag is refreshed; the save then only fills in status and stamp by offer
 * index. The offers must therefore exist before saved values can reach them.
 */
#include "game/mapitems/data/MapItemDataShopMan.h"

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/mapitems/data/RecordLists.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"

namespace Tessel {

void MapItemDataShopMan::OnTagRefresh() {
  // A filled list is left alone, so a later tag change does not wipe the status and stamps of the
  // offers.
  if (!_itemList.empty() || !IsTraderTag(SaveTag())) return;

  const auto scene = StaticDataFactory::findScene(SceneID);
  // The list stays empty without a scene, so the next tag refresh tries again.
  if (!scene) return;

  // The first scene reward names the group; a scene without rewards leaves the current group in
  // use.
  RecipeGroup = ElementOr(scene->getSceneRewards(), 0, RecipeGroup);
  for (int i = 0; i < RecipeEx::GetRecipeCntByGroup(RecipeGroup); ++i) _itemList.push_back({.index = i});
}

void MapItemDataShopMan::InitShopItem() {
  for (ShopManItemData& item : _itemList) {
    // Only status 0 moves to 1, so a repeated call does not reopen an offer that has gone further.
    if (item.status == 0) item.status = 1;
  }
}

std::optional<ShopManItemData> MapItemDataShopMan::GetItem(int index) const {
  const auto found = std::ranges::find(_itemList, index, &ShopManItemData::index);
  if (found == _itemList.end()) return std::nullopt;
  return *found;
}

void MapItemDataShopMan::SetStatus(int index, int status) {
  for (ShopManItemData& item : _itemList) {
    if (item.index == index) item.status = status;
  }
}

void MapItemDataShopMan::SetEndStamp(int index, int64_t stamp) {
  for (ShopManItemData& item : _itemList) {
    if (item.index == index) item.endStamp = stamp;
  }
}

void MapItemDataShopMan::ImportFromJson(const JsonNode& node) {
  MapItemDataBuilding::ImportFromJson(node);
  for (const Ref<JsonNode>& saved : ElementsOf(node, "sml")) {
    const int index = saved->GetAttributeInt("i");
    // An index that is not listed matches nothing in either setter, so its saved entry is dropped.
    SetStatus(index, saved->GetAttributeInt("s"));
    SetEndStamp(index, saved->GetAttributeLong("e"));
  }
}

void MapItemDataShopMan::DoValidExporting(JsonExporter& writer) const {
  MapItemDataBuilding::DoValidExporting(writer);
  ExportObjects(writer, "sml", _itemList, [&](const ShopManItemData& item) {
    writer.ExportPrty("i", item.index);
    writer.ExportPrty("s", item.status);
    writer.ExportPrty("e", item.endStamp);
  });
}

}  // namespace Tessel
