// The saves of the items that farm, produce and trade.
#include "game/mapitems/MapItemHelper.h"

#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapItemFeeder.h"
#include "game/orders/shopman/MapItemShopMan.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/production/recipes/RecipePlus.h"

namespace Tessel {

// TODO(orders): send TransactionShipOrderLoad.
void MapItemHelper::ExchangeShipOrder(int useID, int useCnt, Vec3 pos1, Vec3 pos2) {}

// TODO(orders): send TransactionShipDrawAward.
void MapItemHelper::DrawShipOrderAward(const Ref<MapItemShip>& ship, const std::vector<Ref<SuperItem>>& awards) {}

// TODO(orders): send TransactionShipSpeedUp.
void MapItemHelper::ShipOrderSpeedUp(int costID, int costNum) {}

// TODO(orders): send TransactionShopManInit.
void MapItemHelper::ShopManInit(const Ref<MapItemShopMan>& shopMan) {}

// TODO(orders): send TransactionShopManExchange.
void MapItemHelper::ShopManExchange(const Ref<MapItemShopMan>& shopMan, const Ref<MapShopManInfo>& awardInfo) {}

// TODO(orders): send TransactionShopManDrawAward.
void MapItemHelper::ShopManDrawAward(const Ref<MapItemShopMan>& shopMan, const std::vector<Ref<SuperItem>>& awardList,
                                     int recipeID) {}

}  // namespace Tessel
