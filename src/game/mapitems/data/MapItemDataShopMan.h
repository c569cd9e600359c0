#pragma once

#include "game/mapitems/data/MapItemDataBuilding.h"

namespace Tessel {

// One offer of the shop keeper.
struct ShopManItemData {
  int index = 0;
  int status = 0;
  int64_t endStamp = 0;
};

// The record of the travelling shop keeper. Its offers are listed once, when it first gets a trader's tag, from the
// recipe group of its scene. They are found by their own index, not by position; one that is absent answers 0.
class MapItemDataShopMan : public MapItemDataBuilding {
 public:
  using MapItemDataBuilding::MapItemDataBuilding;

  // An empty tag counts as a trader's.
  static bool IsTraderTag(std::string_view tag) { return tag.empty() || tag.starts_with("trader"); }

  // Opens the offers that have no status yet.
  void InitShopItem();
  int ItemCnt() const { return Count(_itemList); }
  std::optional<ShopManItemData> GetItem(int index) const;
  int GetStatus(int index) const { return GetItem(index).value_or(ShopManItemData{}).status; }
  void SetStatus(int index, int status);
  int64_t GetEndStamp(int index) const { return GetItem(index).value_or(ShopManItemData{}).endStamp; }
  void SetEndStamp(int index, int64_t stamp);

  // Not saved.
  int RecipeGroup = 0;

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;
  void OnTagRefresh() override;

 private:
  std::vector<ShopManItemData> _itemList;
};

}  // namespace Tessel
