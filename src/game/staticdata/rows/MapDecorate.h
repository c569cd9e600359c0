#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A decoration that only stands on the map and shapes where one can walk.
class MapDecorate final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 13;
  int DataType() const override { return DATA_TYPE; }

  int getBaseID() const { return _baseID; }

  // A second picture drawn with the first; 0: none.
  int getHalfID() const { return _halfID; }

  int getTurnID() const { return _turnID; }
  bool getIsStatic() const { return _isStatic; }
  int getName() const { return _name; }
  int getPic() const { return _pic; }
  int getDesc() const { return _desc; }
  int getTerrainType() const { return _terrainType; }

  // 1: blocks its cells.
  int getOccupyGrid() const { return _occupyGrid; }

  bool getIsBarrier() const { return _isBarrier; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("baseID", _baseID, Refers::MapObject);
    column("halfID", _halfID, Refers::MapObject);
    column("turnID", _turnID);
    column("isStatic", _isStatic);
    column("name", _name);
    column("pic", _pic);
    column("desc", _desc);
    column("terrainType", _terrainType);
    column("occupyGrid", _occupyGrid);
    column("isBarrier", _isBarrier);
  }

  int _baseID = 0;
  int _halfID = 0;
  int _turnID = 0;
  bool _isStatic = false;
  int _name = 0;
  int _pic = 0;
  int _desc = 0;
  int _terrainType = 0;
  int _occupyGrid = 0;
  bool _isBarrier = false;
};

}  // namespace Tessel
