/*
 * Carries out what the player asks for with the buttons of the placing bar. The tick checks the
 * spot and the tutorial, then branches on CurBuildPlaceSource to place a market building, a bomb
 * or a gift, or to finish a move. The UI data module holds what was picked up, and the map module
 * holds the sprite being edited. A successful action ends the edit first and closes the panel
 * last, because OnHide cancels an edit whose sprite is still there and clears CurDragBuildingInfo.
 * Only a market building may keep the panel open, to place another copy.
 */
#include "game/mapitems/placement/BuildPlacePanelLogic.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/GameModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/giftbag/GiftBagHelper.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/workers/MapItemWorkerHouse.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/buildings/MapItemBomb.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/placement/BuildPlaceSource.h"
#include "game/mapitems/placement/FreeSpotSearch.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/orders/market/MarketInfo.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/Bomb.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/Market.h"
#include "game/staticdata/rows/UseItem.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/mapitems/BuildingTransactions.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kSellTitle = 1010;
constexpr int kSellQuestionText = 1011;
constexpr int kWorkersBusyText = 1048;
constexpr int kNoRoomText = 1200;
constexpr int kNoBombTargetText = 1201;
constexpr int kBombLit = 1;

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

SceneInfo& CurScene() {
  return *GameManager::GetSceneModule().CurSceneInfo();
}

// Completes the edit under the property index that the map module holds; CancelEdit passes the
// same index when it gives the edit up.
void EndEdit() {
  GameWorld::GetIns().EditObjectsEnd(MapMoudle::Get().EditResPropertyIndex);
}

void ShowHint(int textId) {
  GameManager::ShowHint(Localization::Get(textId));
}

// Those of the view types 3 and 4, and whatever costs diamonds.
bool AsksBeforeSale(const Market& market) {
  return market.getViewType() == 3 || market.getViewType() == 4 || ElementOr(market.getPriceType(), 0) == kDiamondId;
}

// Takes the payment, then records the building and reports the purchase. When the payment fails it
// returns false before anything is recorded, so the caller can stop with the edit still open. A
// free purchase skips the payment but is recorded and reported like the others.
bool Buy(const MarketInfo& offer, const MapBuilding& row, bool isFree) {
  if (!isFree && !GameManager::UseItem(offer.MoneyType(), offer.Price(), "buybuilding;" + ToText(row.getId())))
    return false;

  UIData().BuyBuildingID = row.getId();
  BiParams params = BI::ApplyBiDic();
  params["purchase_type"] = int64_t{row.getFuncType()};
  params["purchase_id"] = int64_t{row.getId()};
  params["manner"] = int64_t{offer.MoneyType()};
  params["manner_nun"] = int64_t{offer.Price()};
  BI::Instance().TraceEvent(BIEvent::kMarketPurchase, params);
  return true;
}

}  // namespace

// Outside the lesson a bad spot ends in a hint and the edit goes on. In the lesson a bad or hidden
// spot moves the object instead, and the player has to press the tick again.
void BuildPlacePanelLogic::OnOkClick() {
  if (!MapMoudle::Get().EdittingSprite()) return;

  const BuildPlaceSource source = UIData().CurBuildPlaceSource;
  const bool isSpotFree = MapMoudle::Get().BuildingPlantState();
  const bool isLesson = IsPlacingLesson();
  if (!isSpotFree && !isLesson) return ShowHint(source == BuildPlaceSource::BombDrag ? kNoBombTargetText : kNoRoomText);

  // The lesson fetches what the player cannot see there as well as what cannot stand there.
  if (isLesson && (!isSpotFree || IsOutOfSight())) return MoveToLessonSpot();
  // The step is completed only once the spot has been accepted. isLesson was read before this and
  // is handed on, so PlaceFromMarket need not ask a tutorial that has since moved on.
  if (isLesson) NewHandManager::CurGuideComplete(false);

  switch (source) {
    case BuildPlaceSource::MarketDrag: return PlaceFromMarket(isLesson);
    case BuildPlaceSource::BombDrag: return PlaceBomb();
    case BuildPlaceSource::BuildingPress: return FinishMove();
    case BuildPlaceSource::GiftBag: return PlaceGift();
  }
}

// Uses up a stored copy if there is one and buys the building otherwise. Either way the cost is
// settled first: if that fails, the method returns with the edit untouched, and the player can
// still move or cancel.
void BuildPlacePanelLogic::PlaceFromMarket(bool isLesson) {
  const Ref<MarketInfo> offer = UIData().CurDragMarketInfo;
  const Ref<MapBuilding> row = UIData().CurDragBuildData();
  const int stored = GameManager::GetItemCnt(row->getId());
  const bool isPurchase = stored < 1;
  if (isPurchase ? !Buy(*offer, *row, isLesson) : !GameManager::UseItem(row->getId(), 1, "placebuilding")) return;

  // Held here because it is needed after EndEdit, both to add the building and to find a place for
  // the next copy.
  const Ref<MSpriteInfo> sprite = MapMoudle::Get().EdittingSprite();
  // What was given up for the building: one stored copy, the price in the offer's currency, or a
  // count of 0 for the lesson's free purchase.
  const int usedId = isPurchase ? offer->MoneyType() : row->getId();
  const int usedCount = !isPurchase ? 1 : isLesson ? 0 : offer->Price();
  EndEdit();
  const Ref<MapItemFunc> item = CurScene().AddMapBuilding(sprite);
  MapItemHelper::MarketPlace(usedId, usedCount, item);
  item->FirstAddToScene();
  if (const auto building = item.As<MapItemBuilding>()) building->prepareEditing();

  // stored was read before this copy was used, so 2 means that one is left and placing goes on,
  // while 1 means that this was the last. A purchase goes on only for a building with fewer than
  // two stage ids.
  const bool mayContinue = isPurchase ? row->getStageIDsCount() < 2 : stored > 1;
  if (mayContinue && !isLesson) {
    RefreshUI(/*onShow=*/false);
    // RefreshUI closes the panel when the offer can no longer be bought. Starting another copy
    // then would leave an edit running without its bar.
    if (Visible()) StartNextCopy(*sprite);
  } else {
    ClosePanel();
  }
  if (isPurchase) TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_BUY_FROM_MARKET);
}

// Starts an edit of the same building near the one just placed. FindPos gives back the old
// position when it finds no room, so the new copy may start on a spot that is taken; the tick's
// own check then keeps it from being placed there.
void BuildPlacePanelLogic::StartNextCopy(const MSpriteInfo& placed) {
  GameWorld& world = GameWorld::GetIns();
  // An expansion building is searched for with a larger footprint, which keeps the margin free of
  // other objects and also moves the first candidates further away.
  const int margin = UIData().CurDragBuildData()->getIsExpansion() ? MMapConst::EageGridCount : 0;
  const FreeSpotSearch search([&](int row, int col) { return world.CanPlace(row, col); });
  const GridIndex spot = search.FindPos(placed.LogicRowSize() + margin, placed.LogicColSize() + margin,
                                        {placed.RowIndex(), placed.ColIndex()});
  world.EditObjectsNew(MSpriteType::Building, placed.ResId(), spot.Row, spot.Col);
}

void BuildPlacePanelLogic::PlaceBomb() {
  // The sprite is read straight from the map module here, so the building is added before EndEdit.
  const auto item = CurScene().AddMapBuilding(MapMoudle::Get().EdittingSprite()).As<MapItemBuilding>();
  item->FirstAddToScene();
  EndEdit();
  item->endEditing(/*isCancel=*/false);
  GameManager::UseItem(BombEx::GetBombByBombId(BombEx::BombUI)->getItemId(), 1, "UseBoom");
  if (const auto bomb = item.As<MapItemBomb>()) bomb->SetIsbooming(true);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_BOMB_STATE, kBombLit);
  ClosePanel();
}

// The building is already on the map, so nothing is added or paid for. It has to be told before
// ClosePanel, since OnHide clears CurDragBuildingInfo.
void BuildPlacePanelLogic::FinishMove() {
  EndEdit();
  UIData().CurDragBuildingInfo->endEditing(/*isCancel=*/false);
  ClosePanel();
}

void BuildPlacePanelLogic::PlaceGift() {
  // Held before EndEdit, because both its type and the sprite itself are needed afterwards.
  const Ref<MSpriteInfo> sprite = MapMoudle::Get().EdittingSprite();
  EndEdit();

  Ref<MapItemBase> item;
  // A gift can be a building or a map resource, and each is added to the scene by its own call.
  // GetGift then receives the new item along with the index of the gift it came from.
  if (sprite->SpriteType() == MSpriteType::Building) item = CurScene().AddMapBuilding(sprite);
  if (sprite->SpriteType() == MSpriteType::MapRes) item = CurScene().AddMapResource(sprite);
  GiftBagHelper::GetGift(UIData().BuildGiftIndex, item);
  ClosePanel();
}

// The lesson cannot be cancelled while its placing step runs. ClickMainUIFun and ShowHideUI come
// through here too, so they are ignored as well during that step.
void BuildPlacePanelLogic::OnCancelClick() {
  if (IsPlacingLesson()) return;

  CancelEdit();
  ClosePanel();
}

// Undoes the edit according to where the object came from. OnHide calls it too, so a panel closed
// in some other way gives up its edit in the same manner. For a gift it opens the gift bag again,
// so that the player is back where the placing began.
void BuildPlacePanelLogic::CancelEdit() {
  UIDataModule& uiData = UIData();
  const BuildPlaceSource source = uiData.CurBuildPlaceSource;
  if (source == BuildPlaceSource::BombDrag) uiData.DragBomb = nullptr;
  if (source == BuildPlaceSource::BuildingPress && uiData.CurDragBuildingInfo)
    uiData.CurDragBuildingInfo->endEditing(/*isCancel=*/true);

  GameWorld::GetIns().EditObjectsCancel(MapMoudle::Get().EditResPropertyIndex);
  if (source == BuildPlaceSource::GiftBag) UIManager().OpenUI(UIPanel::GiftBag, /*anim=*/true);
}

void BuildPlacePanelLogic::OnRotateClick() {
  const Ref<MSpriteInfo> sprite = MapMoudle::Get().EdittingSprite();
  if (!sprite) return;

  const int16_t next = MapObjectEx::GetNextPropertyIndex_Normal(UIData().CurDragBuildData(), sprite->PropertyIndex());
  // A negative index means that there is nothing to turn to, and the sprite stays as it is.
  if (next >= 0) GameWorld::GetIns().ChangePropertyIndex(next);
}

// Puts the building back into storage. EditObjectsRecyle ends the edit in place of EndEdit, and
// the item is handed over only if the scene did remove the building.
void BuildPlacePanelLogic::OnRecyleClick() {
  const Ref<MapItemBuilding> building = UIData().CurDragBuildingInfo;
  // Taken while the building still stands on the map, as the starting point for the flight to the
  // market.
  UIData().MarketFlyStartPos = MapUtils::MapWorldPos2UIWorldPos(building->NamePos());
  GameWorld::GetIns().EditObjectsRecyle();
  if (CurScene().DelMapBuilding(building, /*rightNow=*/false)) ItemHelper::AddToMarketAndDel(building);
  ClosePanel();
}

// Sells at once when the building has no market data or its market row needs no question.
// Otherwise the sale waits for the message box.
void BuildPlacePanelLogic::OnSellClick() {
  const Ref<MapItemBuilding> building = UIData().CurDragBuildingInfo;
  if (!building->MarketData() || !AsksBeforeSale(*building->MarketData())) return OnSellConfirm();

  // The box is queued, so another building may have been picked up by the time the player confirms.
  const Action confirm(this, [this, building] {
    // OnHide clears CurDragBuildingInfo, so an answer given after the panel has closed sells
    // nothing either.
    if (UIData().CurDragBuildingInfo == building) OnSellConfirm();
  });
  GameManager::ShowMessageBox(Localization::Get(kSellQuestionText, building->SellPrice()),
                              Localization::Get(kSellTitle), MapBuildingEx::GetBuildingIcon(building->ID()), confirm);
}

void BuildPlacePanelLogic::OnSellConfirm() {
  const Ref<MapItemBuilding> building = UIData().CurDragBuildingInfo;
  const auto house = building.As<MapItemWorkerHouse>();
  // A worker house can go only if the worker module accepts the loss of its workers. The test
  // comes before any change, so a refusal leaves the building in hand and the panel open.
  if (house && !FindModule<WorkerModule>(GameModule::Worker)->CheckRemainCount(house->WorkerCnt()))
    return ShowHint(kWorkersBusyText);

  const Vec3 flyStartPos = MapUtils::MapWorldPos2UIWorldPos(building->NamePos());
  GameWorld::GetIns().EditObjectsRecyle();
  // The transaction is sent only after the scene has removed the building. If the removal fails,
  // an error is logged and no sale is sent, but the panel still closes.
  if (CurScene().DelMapBuilding(building, /*rightNow=*/false)) {
    SendTransaction<TransactionSellBuilding>(building, flyStartPos);
  } else {
    Debug::LogError("删除建筑错误！");
  }
  ClosePanel();
}

}  // namespace Tessel
