/*
 * Stores eggs in the yard's data and derives the building's state from them. AddProduct and Gain
 * change the data first and then call RefreshState and RefreshEgg, so that state, gain tip and egg
 * sprites follow the stored count. With no eggs left, the state is read from the scene's birds
 * instead. SetState broadcasts a change once the base class has accepted it.
 */
#include "game/production/animals/MapItemPoultryYard.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/data/MapItemDataPoultryYard.h"
#include "game/mapitems/events/ProductionEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/production/ProductionUtils.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/production/AnimalTransactions.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemPoultryYard> kKind{MapBuildingType::PoutryYard};

// The MapResource row whose drops the first eggs give.
constexpr int kFirstEggs = 10003002;

}  // namespace

int MapItemPoultryYard::ProductCnt() const {
  return _poultryYardData->ProductCnt();
}

int MapItemPoultryYard::ProductMax() const {
  return MapItemDataPoultryYard::ProductMax();
}

bool MapItemPoultryYard::AddProduct(const Ref<SuperItem>& item) {
  if (IsFull()) return false;

  _poultryYardData->AddProduct(static_cast<int>(item->RewardType()), item->ID(), item->Cnt());
  RefreshState();
  RefreshEgg();
  return true;
}

void MapItemPoultryYard::Gain() {
  std::vector<Ref<SuperItem>> products;
  // Count(products) is both the number copied so far and the next index to read. With three
  // products stored, the loop reads 0, 1 and 2 and ends when index 3 gives nothing. The copy is
  // made before the data's own Gain, and the transaction is built from it.
  while (const auto stored = _poultryYardData->GetProductByIndex(Count(products))) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the loop's condition tests it.
    products.push_back(MakeRef<SuperItem>(std::vector{stored->type, stored->id, stored->cnt}));
  }

  _poultryYardData->Gain();
  RefreshState();
  RefreshEgg();
  if (!products.empty()) SendTransaction<TransactionGainPoultryYard>(Ref(this), products, MidPos());

  GameManager::PlaySoundByEnum(SoundID::PoutryYard_Gain);
  traceLog(BIEvent::kProductcollect, BIKey::kPurchaseType, static_cast<int>(BuildingType()), BIKey::kFinishTs, 0);
}

void MapItemPoultryYard::RefreshState() {
  SetState(ProductCnt() > 0 ? MapItemState::PoultryYard_WaitGather : StateOfBirds());
  // SetState returns early when the base class refuses the state, so the tip is refreshed here
  // too: the count can change while the state stays PoultryYard_WaitGather.
  RefreshGainUI();
}

MapItemState MapItemPoultryYard::StateOfBirds() const {
  MapItemState state = MapItemState::PoultryYard_Empty;
  for (const Ref<MapItemFunc>& bird : _sceneInfo->FindBuildingByType(MapBuildingType::Birds)) {
    // One producing bird settles the answer. A valid bird that does something else only raises the
    // result to PoultryYard_SearchFood, and the search goes on in case a later one produces.
    if (bird->State() == MapItemState::Animal_Product) return MapItemState::PoultryYard_Product;
    if (bird->Valid()) state = MapItemState::PoultryYard_SearchFood;
  }
  return state;
}

void MapItemPoultryYard::RefreshEgg() {
  std::vector<int> eggs;
  eggs.reserve(ProductMax());
  // One entry for each place in the yard, filled from the front: 2 eggs of 5 give 1, 1, 0, 0, 0.
  for (int i = 0; i < ProductMax(); ++i) eggs.push_back(i < ProductCnt() ? 1 : 0);
  if (_msInfo) _msInfo->ReSetEgg(std::move(eggs));
}

void MapItemPoultryYard::AfterImportData() {
  RefreshState();
  if (State() == MapItemState::PoultryYard_WaitGather) RefreshEgg();
}

bool MapItemPoultryYard::SetState(MapItemState state) {
  if (!MapItemBuilding::SetState(state)) return false;

  RefreshGainUI();
  ProductionUtils::Broadcast(GameEvents::EVENT_POULTRY_YARD_STATE_CHANGE, 0, this);
  return true;
}

bool MapItemPoultryYard::CheckTipShow(SceneTipType tipType) {
  if (tipType == SceneTipType::PourtyYardGain) return ProductCnt() > 0;
  if (tipType != SceneTipType::PourtyYardDetail) return MapItemBuilding::CheckTipShow(tipType);

  // A range test, so it depends on the order of MapItemState: a value inserted between these two
  // would count as empty as well.
  const bool isEmpty = State() >= MapItemState::PoultryYard_Empty && State() <= MapItemState::PoultryYard_Product;
  return isEmpty && ProductionUtils::IsClicked(*this);
}

void MapItemPoultryYard::OnInitData() {
  MapItemBuilding::OnInitData();
  // ProductCnt and the methods built on it read this pointer, so they may run only after this
  // step.
  _poultryYardData = _data.As<MapItemDataPoultryYard>();
}

Ref<IMapItemEvent> MapItemPoultryYard::_initEvent() {
  return MakeRef<MapItemEventPoultryYard>(*this);
}

// A yard of the map file starts full.
void MapItemPoultryYard::OnSceneInit() {
  // Set directly instead of through RefreshState, which would ask the birds while no egg is stored
  // yet.
  SetState(MapItemState::PoultryYard_WaitGather);
  while (!IsFull()) _poultryYardData->AddProduct(static_cast<int>(MissionRewardType::ResourceDrop), kFirstEggs, 1);
}

}  // namespace Tessel
