/*
 * Opens the panel of an animal home and picks out the market entries it lists. The home is looked
 * up through the building clicked last in UIData and is not stored here, so each call answers for
 * the click of that moment.
 */
#include "game/production/animalhome/AnimalHomeModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/buildings/MapItemAnimalHome.h"
#include "game/orders/market/MarketInfo.h"
#include "game/orders/market/MarketModule.h"
#include "game/production/ProductionUtils.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

const ModuleRegistration<AnimalHomeModule> kRegistration(GameModule::AnimalHome);

}  // namespace

void AnimalHomeModule::OnOpen() const {
  UICollection::GetIns().OpenUI(UIPanel::AnimalHome, /*anim=*/false);
}

Ref<MapItemAnimalHome> AnimalHomeModule::AnimalHomeItem() const {
  return UIData().CurClickBuildingInfo.As<MapItemAnimalHome>();
}

std::vector<Ref<MarketInfo>> AnimalHomeModule::GetAnimalHomeFeedListByTag() const {
  const Ref<MapItemAnimalHome> home = AnimalHomeItem();
  if (!home) {
    Debug::LogError("AnimalHomeItem==null");
    return {};
  }

  const int feederId = MapBuildingEx::GetFeederIdByBuildingId(home->ID());
  std::vector<Ref<MarketInfo>> entries = GameManager::GetMarketModule().GetMarketListByTag(FEED_TYPE);
  // Keeps just the entries whose ID is this home's feeder; when the market has none, the list is
  // empty, as it is without a home.
  std::erase_if(entries, [feederId](const Ref<MarketInfo>& entry) { return entry->ID() != feederId; });
  return entries;
}

}  // namespace Tessel
