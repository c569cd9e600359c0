/*
 * Builds the requests that save a batch of animal changes, turn an animal into a statue and
 * collect from the poultry yard. The batch and the yard gather item counts in maps inherited from
 * their base, then call AddItemConditions and AddItemUnits for them next to the map items. Work
 * that must happen once, such as rolling the products or making the statue's record, is done in
 * Init, so the conditions and the units rest on the same result.
 */
#include "game/transactions/production/AnimalTransactions.h"

#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/buildings/MapItemFeeder.h"
#include "game/production/ProductionUtils.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/production/animals/MapItemPoultryYard.h"
#include "game/transactions/Transactions.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {

void TransactionSaveAnimal::Init(std::vector<Ref<MapItemFeeder>> useFeederList,
                                 std::vector<Ref<MapItemAnimal>> changeAnimalList, ItemCounts useItemDic,
                                 ItemCounts addItemDic, bool savePoultryYard) {
  _useFeederList = std::move(useFeederList);
  _changeAnimalList = std::move(changeAnimalList);
  _useItemDic = std::move(useItemDic);
  _addItemDic = std::move(addItemDic);

  // Animals that are no longer valid are dropped from the batch. Invalid feeders stay in it,
  // because their removal is saved here.
  std::erase_if(_changeAnimalList, [](const Ref<MapItemAnimal>& animal) { return !animal->Valid(); });
  if (savePoultryYard) _poultryYard = ProductionUtils::CurScene()->PoultryYard();
}

void TransactionSaveAnimal::_initCondition() {
  // Without a scene nothing is added. _initUnit has the same test, so conditions and units are
  // left out together.
  if (!ProductionUtils::CurScene()) return;

  for (const Ref<MapItemFeeder>& feeder : _useFeederList) {
    // An emptied feeder is no longer valid and needs the condition for a deletion; one that still
    // stands needs the one for an update.
    if (feeder->Valid()) {
      MapItemHelper::ConditionUpdateMapItem(this, feeder);
    } else {
      MapItemHelper::ConditionDelMapItem(this, feeder);
    }
  }
  for (const Ref<MapItemAnimal>& animal : _changeAnimalList) MapItemHelper::ConditionUpdateMapItem(this, animal);
  // The yard reference stays empty unless Init was told to save it, and the call is made in both
  // cases.
  MapItemHelper::ConditionUpdateMapItem(this, _poultryYard);
  AddItemConditions();
}

void TransactionSaveAnimal::_initUnit() {
  if (!ProductionUtils::CurScene()) return;

  // An emptied feeder's own state says that it is gone.
  const auto save = [this](const Ref<MapItemBase>& item) {
    MapItemHelper::TransactionAddMapItem(this, item, /*isDel=*/false);
  };
  for (const Ref<MapItemFeeder>& feeder : _useFeederList) save(feeder);
  for (const Ref<MapItemAnimal>& animal : _changeAnimalList) save(animal);
  save(_poultryYard);
  AddItemUnits();
}

void TransactionAnimal2Statue::Init(Ref<MapItemAnimal> animal) {
  _animal = std::move(animal);
  // The statue's record is made here because _initCondition needs its id and _initUnit sends the
  // record itself.
  _newBuildingData =
      MapItemHelper::NewSuccessorRecord(*_animal, MSpriteType::MapRes, _animal->StatueID(), _animal->StatueUID());
  _newBuildingData->SetSaveTag({});
}

void TransactionAnimal2Statue::_initCondition() {
  // Two conditions cover the swap: the animal can be deleted, and the statue can be added under
  // the unique id that the animal holds for it.
  MapItemHelper::ConditionDelMapItem(this, _animal);
  MapItemHelper::ConditionAddMapItem(this, _animal->StatueUID(), _newBuildingData->ID());
}

void TransactionAnimal2Statue::_initUnit() {
  MapItemHelper::TransactionAddMapItem(this, _animal, /*isDel=*/true);
  MapItemHelper::TransactionAddSuccessor(this, MSpriteType::MapRes, _newBuildingData);
}

void TransactionGainPoultryYard::Init(Ref<MapItemPoultryYard> yard, const std::vector<Ref<SuperItem>>& products,
                                      Vec3 pos) {
  _yard = std::move(yard);
  for (const Ref<SuperItem>& product : products) {
    // One product can roll into several gains. Rolling again later could give other items than
    // those already shown to the player, so the outcome is fixed here.
    for (const Ref<SuperItem>& gain : ProductionUtils::Roll(product)) {
      // The start point must be set before LocalGet, which starts the flight. It is converted
      // because the position is given in map space.
      gain->SetFlyStartPos(MapUtils::MapWorldPos2UIWorldPos(pos));
      gain->LocalGet("poultryGain", /*fly=*/true, ItemFlyType::Drop);
      // Gains with the same id are summed, so rolls of 2 and 3 of one item are saved as a single
      // count of 5.
      _addItemDic[gain->ID()] += gain->Cnt();
    }
  }
}

void TransactionGainPoultryYard::_initCondition() {
  MapItemHelper::ConditionUpdateMapItem(this, _yard);
  AddItemConditions();
}

void TransactionGainPoultryYard::_initUnit() {
  MapItemHelper::TransactionAddMapItem(this, _yard, /*isDel=*/false);
  AddItemUnits();
}

void MapItemHelper::SaveAnimal(const std::vector<Ref<MapItemFeeder>>& useFeederList,
                               const std::vector<Ref<MapItemAnimal>>& changeAnimalList, const ItemCounts& useItemDic,
                               const ItemCounts& addItemDic, bool savePoultryYard) {
  // The used items come before the added ones. Both maps have the same type, so swapping them
  // would still compile.
  SendTransaction<TransactionSaveAnimal>(useFeederList, changeAnimalList, useItemDic, addItemDic, savePoultryYard);
}

}  // namespace Tessel
