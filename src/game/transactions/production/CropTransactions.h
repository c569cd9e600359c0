#pragma once

#include "game/transactions/TransactionBase.h"

namespace Tessel {

// The work on a field. Each saves the field and makes the change to the bag itself. All three are lazy, so the fields
// of one stroke travel together.

class MapItemPlant;
class RecipePlus;

class TransactionGainPlant : public TransactionOf<TransactionCmd::GainPlant> {
 public:
  void Init(Ref<MapItemPlant> mp) { _mp = std::move(mp); }

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemPlant> _mp;
};

class TransactionSeedPlant : public TransactionOf<TransactionCmd::SeedPlant> {
 public:
  void Init(Ref<MapItemPlant> mp, Ref<RecipePlus> rp);

 private:
  void _initCondition() override;
  void _initUnit() override;
  int Price() const;

  Ref<MapItemPlant> _mp;
  Ref<RecipePlus> _rp;
};

class TransactionPlantSpeedUp : public TransactionOf<TransactionCmd::PlantSpeedUp> {
 public:
  void Init(Ref<MapItemPlant> plant, int costID, int costNum);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemPlant> _plant;
  int _costID = 0;
  int _costNum = 0;
};

}  // namespace Tessel
