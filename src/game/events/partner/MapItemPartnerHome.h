#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// The companions' home, which opens their panel and keeps the building lookups told where it stands.
class MapItemPartnerHome : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  void AfterImportData() override { UpdatePos(); }
  void endEditing(bool isCancel) override;

 private:
  Ref<IMapItemEvent> _initEvent() override;
  void OnFirstAddToScene() override { UpdatePos(); }
  void UpdatePos() const;
};

}  // namespace Tessel
