#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A kind of bomb.
class Bomb final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 29;
  int DataType() const override { return DATA_TYPE; }

  // The MapBuilding that shows it.
  int getBuildingId() const { return _buildingId; }

  // The bag item that is this bomb, when above 0.
  int getItemId() const { return _itemId; }

  // A BombType.
  int getBombType() const { return _bombType; }

  // Paid to set off a placed bomb.
  int getCostType() const { return _costType; }

  int getCostNum() const { return _costNum; }

  // The durability that it clears in all.
  int getPower() const { return _power; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("buildingId", _buildingId);
    column("itemId", _itemId);
    column("bombType", _bombType);
    column("costType", _costType, Refers::Item);
    column("costNum", _costNum);
    column("power", _power);
  }

  int _buildingId = 0;
  int _itemId = 0;
  int _bombType = 0;
  int _costType = 0;
  int _costNum = 0;
  int _power = 0;
};

}  // namespace Tessel
