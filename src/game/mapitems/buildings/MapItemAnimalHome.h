#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// The home of one kind of animal. It keeps `MapBuildingEx` told where it stands.
class MapItemAnimalHome : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  void AfterImportData() override { RecordCell(); }
  void endEditing(bool isCancel) override;

 private:
  Ref<IMapItemEvent> _initEvent() override;
  void OnFirstAddToScene() override { RecordCell(); }

  void RecordCell() const;
};

}  // namespace Tessel
