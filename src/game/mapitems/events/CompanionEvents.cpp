/*
 * Clicks on hunting sites and on the companions' home are handed straight to the hunting module
 * and the partner manager; no state is kept here.
 */
#include "game/mapitems/events/CompanionEvents.h"

#include "game/events/hunting/HuntingModule.h"
#include "game/events/hunting/MapItemHunting.h"
#include "game/events/partner/PartnerManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/mapitems/MapItemBase.h"

namespace Tessel {

void MapItemEventHunting::OnClick() {
  GameManager::GetHuntingModule().OnOpen(_item->ID(), ItemAs<MapItemHunting>());
}

void MapItemEventPartnerHome::OnClick() {
  // Tested on each click, before the manager is reached.
  if (StaticDataConst::PartnerOff) return GameManager::ShowFunCloseBox();
  PartnerManager::Instance().OnOpen();
}

}  // namespace Tessel
