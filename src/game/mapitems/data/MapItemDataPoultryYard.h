#pragma once

#include "game/mapitems/data/MapItemDataBuilding.h"

namespace Tessel {

// A product that waits in the yard, as the three numbers of a reward.
struct PoultryProductItemData {
  int type = 0;
  int id = 0;
  int cnt = 0;
};

// The record of the poultry yard.
class MapItemDataPoultryYard : public MapItemDataBuilding {
 public:
  using MapItemDataBuilding::MapItemDataBuilding;

  static constexpr int ProductMax() { return 6; }
  int ProductCnt() const { return Count(_productsList); }
  std::optional<PoultryProductItemData> GetProductByIndex(int index) const;
  void AddProduct(int type, int id, int cnt) { _productsList.push_back({type, id, cnt}); }
  void Gain() { _productsList.clear(); }

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  std::vector<PoultryProductItemData> _productsList;
};

}  // namespace Tessel
