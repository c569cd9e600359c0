/*
 * Routes clicks on trading buildings: the order board and tagged traders open a panel directly,
 * while the ship's click goes to its order module.
 */
#include "game/mapitems/events/TradeEvents.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/data/MapItemDataShopMan.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"

namespace Tessel {

void MapItemEventOrderBoard::OnClick() {
  UICollection::GetIns().OpenUI(UIPanel::OrderBoard, /*anim=*/true);
}

void MapItemEventShip::OnClick() {
  GameManager::GetShipOrderModule().ShipClick();
}

void MapItemEventShopMan::OnClick() {
  // Without the tag the click has no effect beyond the camera move in DoClick.
  if (MapItemDataShopMan::IsTraderTag(_item->MsInfo()->Tag()))
    UICollection::GetIns().OpenUI(UIPanel::MapShopMan, /*anim=*/true);
}

}  // namespace Tessel
