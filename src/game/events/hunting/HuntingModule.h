#pragma once

#include <map>

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class HuntingInfoItem;
class JsonNode;
class MapItemHunting;

// The hunts, by the MapBuilding id of their sites, and the one whose panel is open.
class HuntingModule : public BaseGameModule {
 public:
  HuntingModule() { _moduleId = GameModule::Hunting; }

  void InitStaticData();
  void Dispose() override { InitStaticData(); }

  // Does nothing for a site without a wheel.
  void OnOpen(int buildingId, const Ref<MapItemHunting>& site);
  void CloseAndSave();
  Ref<HuntingInfoItem> InfoItem() const { return _infoItem; }
  Handle<MapItemHunting> GetMapItemHunting() const { return _mapItemHunting; }

  // Pays for one turn of the wheel, advances the open hunt and saves it. Gives the value that was hit.
  int Roll();

  void ImportFromJson(const JsonNode* node);
  // The block of the open hunt.
  std::string ExportToJson() const;
  std::string GetJsonKey() const;

 private:
  std::map<int, Ref<HuntingInfoItem>> _huntingDict;
  Ref<HuntingInfoItem> _infoItem;
  Handle<MapItemHunting> _mapItemHunting;
};

}  // namespace Tessel
