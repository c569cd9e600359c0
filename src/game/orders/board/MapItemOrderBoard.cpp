/*
 * Keeps the order board on the map in step with the order module. RefreshOrderBoard copies the
 * order statuses to the sprite as notes and remembers whether one is ready, and CheckTipShow
 * answers from that flag. The hooks for import, first placing and the end of the tutorial's hold
 * run the base class first and then refresh.
 */
#include "game/orders/board/MapItemOrderBoard.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/events/TradeEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/orders/board/OrderModule.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemOrderBoard> kKind{MapBuildingType::OrderBoard};

}  // namespace

void MapItemOrderBoard::OnInit() {
  MapItemBuilding::OnInit();
  RefreshBuildingTip();
}

void MapItemOrderBoard::AfterImportData() {
  MapItemBuilding::AfterImportData();
  RefreshOrderBoard();
}

void MapItemOrderBoard::OnFirstAddToScene() {
  MapItemBuilding::OnFirstAddToScene();
  RefreshOrderBoard();
}

void MapItemOrderBoard::OnNewHandHide() {
  MapItemBuilding::OnNewHandHide();
  RefreshOrderBoard();
}

Ref<IMapItemEvent> MapItemOrderBoard::_initEvent() {
  return MakeRef<MapItemEventOrderBoard>(*this);
}

void MapItemOrderBoard::RefreshOrderBoard() {
  const std::vector<OrderBoardStatus>& statuses = GameManager::GetOrderModule().GetOrderBoardStatus();
  std::vector<int> notes;
  notes.reserve(statuses.size());
  for (const OrderBoardStatus status : statuses) notes.push_back(static_cast<int>(status));
  // Without sprite info the notes are skipped, but the flag and the tip below are still brought up
  // to date.
  if (_msInfo) _msInfo->ReSetOrders(notes);

  // One ready order is enough. The flag is set before the tip is refreshed, because CheckTipShow
  // reads it.
  _canCommitOrder = Contains(statuses, OrderBoardStatus::Ready);
  RefreshBuildingTip();
}

void MapItemOrderBoard::RefreshOrderBoardpigeon() {
  if (_msInfo) _msInfo->SetPgState(GameManager::GetOrderModule().Pg_state());
}

bool MapItemOrderBoard::CheckTipShow(SceneTipType tipType) {
  return tipType == SceneTipType::BuildingOrder ? _canCommitOrder : MapItemBuilding::CheckTipShow(tipType);
}

}  // namespace Tessel
