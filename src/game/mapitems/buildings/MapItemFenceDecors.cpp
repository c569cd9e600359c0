/*
 * Answers clicks on decorations of two building types that share one class. The function type
 * picks the reaction, and a text id of 0 in the row turns it off.
 */
#include "game/mapitems/buildings/MapItemFenceDecors.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/tips/CommonHintItemLogic.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemFenceDecors> kKind{MapBuildingType::FenceDecors, MapBuildingType::FenceDecors1};

class MapItemEventFenceDecors : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override {
    const auto decor = ItemAs<MapItemFenceDecors>();
    const MapBuilding& row = *decor->MapBuildingData();
    if (decor->FuncType() == MapBuildingType::FenceDecors) {
      // The name serves as a switch here: a decoration without one stays still, and the text
      // itself is not shown.
      if (row.getName() != 0) decor->Bounce();
    } else if (row.getDesc() != 0) {
      // The handle from the last click is passed in and replaced by the result, so ShowCommonHint
      // knows of the hint this decoration showed before.
      _hint = GameManager::ShowCommonHint(_hint, decor, Localization::Get(row.getDesc()));
    }
  }

  Handle<CommonHintItemLogic> _hint;
};

}  // namespace

Ref<IMapItemEvent> MapItemFenceDecors::_initEvent() {
  return MakeRef<MapItemEventFenceDecors>(*this);
}

}  // namespace Tessel
