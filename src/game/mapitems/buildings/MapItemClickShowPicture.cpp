/*
 * Shows a building's icon in the picture panel when it is clicked. The panel's input goes through
 * the fields of UIDataModule, so the click fills them first and opens the panel after.
 */
#include "game/mapitems/buildings/MapItemClickShowPicture.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemClickShowPicture> kKind{MapBuildingType::ClickShowPicture};

class MapItemEventOpenPictureUI : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override {
    // A building without a row has no icon to show, so the click ends before it touches the shared
    // fields.
    if (!ItemAs<MapItemFunc>()->MapBuildingData()) return;

    UIDataModule& uiData = GameManager::GetUIDataModule();
    uiData.ShowPicIcon = MapBuildingEx::GetBuildingIcon(_item->ID());
    // The close button and the offset are set on each click as well, so that values left by
    // another use of the panel do not carry over.
    uiData.HideClose = false;
    uiData.PicOffset = {};
    UICollection::GetIns().OpenUI(UIPanel::ShowPicture, /*anim=*/false);
  }
};

}  // namespace

Ref<IMapItemEvent> MapItemClickShowPicture::_initEvent() {
  return MakeRef<MapItemEventOpenPictureUI>(*this);
}

}  // namespace Tessel
