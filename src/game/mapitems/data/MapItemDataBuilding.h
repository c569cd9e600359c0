// The record of a function item, and the kinds that add a single value to it.
#pragma once

#include "game/mapitems/data/MapItemDataBase.h"

namespace Tessel {

class MapItemDataBuilding : public MapItemDataBase {
 public:
  using MapItemDataBase::MapItemDataBase;
};

class MapItemDataFlowerShip : public MapItemDataBuilding {
 public:
  using MapItemDataBuilding::MapItemDataBuilding;

  // The look that a story has given the ship.
  const std::string& SaveBuildingState() const { return _saveBuildingState; }
  void SetSaveBuildingState(std::string state) { _saveBuildingState = std::move(state); }

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  std::string _saveBuildingState;
};

class MapItemDataClickGetReward : public MapItemDataBuilding {
 public:
  using MapItemDataBuilding::MapItemDataBuilding;

  bool HasGet() const { return _hasGet; }
  // Marks the reward as taken. False when it was.
  bool TryGet() { return !std::exchange(_hasGet, true); }

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  bool _hasGet = false;
};

class MapItemDataRepairBuilding : public MapItemDataBuilding {
 public:
  using MapItemDataBuilding::MapItemDataBuilding;

  // Which copy of its building this is, and so which of the row's missions applies.
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }

  void ImportFromJson(const JsonNode& node) override;

 protected:
  void DoValidExporting(JsonExporter& writer) const override;

 private:
  int _index = 0;
};

}  // namespace Tessel
