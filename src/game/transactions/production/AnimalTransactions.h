#pragma once

#include "game/transactions/production/MachineTransactions.h"

namespace Tessel {

// The saves of animals, their feeders and the poultry yard.

class MapItemAnimal;
class MapItemDataBase;
class MapItemFeeder;
class MapItemPoultryYard;
class SuperItem;

// The scene's batch of changes, all made already.
class TransactionSaveAnimal : public TransactionOf<TransactionCmd::SaveAnimal, TransactionSaveItems> {
 public:
  void Init(std::vector<Ref<MapItemFeeder>> useFeederList, std::vector<Ref<MapItemAnimal>> changeAnimalList,
            ItemCounts useItemDic, ItemCounts addItemDic, bool savePoultryYard);

 private:
  void _initCondition() override;
  void _initUnit() override;

  std::vector<Ref<MapItemFeeder>> _useFeederList;
  std::vector<Ref<MapItemAnimal>> _changeAnimalList;
  Ref<MapItemPoultryYard> _poultryYard;
};

// Deletes a spent animal and creates its statue.
class TransactionAnimal2Statue : public TransactionOf<TransactionCmd::Animal2Statue> {
 public:
  void Init(Ref<MapItemAnimal> animal);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemAnimal> _animal;
  Ref<MapItemDataBase> _newBuildingData;
};

// Gives the products that the yard has held, and saves the emptied yard with them.
class TransactionGainPoultryYard : public TransactionOf<TransactionCmd::GainPoultryYard, TransactionSaveItems> {
 public:
  // They fly from that point of the map.
  void Init(Ref<MapItemPoultryYard> yard, const std::vector<Ref<SuperItem>>& products, Vec3 pos);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemPoultryYard> _yard;
};

}  // namespace Tessel
