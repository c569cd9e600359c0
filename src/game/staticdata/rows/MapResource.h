#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// Something that the player clears with physical strength: a tree, a rock, a chest, a statue.
class MapResource final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 8;
  int DataType() const override { return DATA_TYPE; }

  int getBaseID() const { return _baseID; }

  // A second picture drawn with the first; 0: none.
  int getHalfID() const { return _halfID; }

  int getTurnID() const { return _turnID; }
  int getName() const { return _name; }
  int getPic() const { return _pic; }
  int getDesc() const { return _desc; }

  // Where hints attach, in map pixels: [y, x].
  const std::vector<int>& getOffset() const { return _offset; }
  int getOffsetCount() const { return CountOf(_offset); }
  int getOffset(int idx) const { return ElementOf(_offset, idx); }

  bool getIsBarrier() const { return _isBarrier; }

  // A MapResourceType.
  int getType() const { return _type; }

  // What missions count; for special chests, the box group of the scene's spBoxDrop.
  int getSubType() const { return _subType; }

  // Physical strength that clears it, which is also its initial durability.
  int getCost() const { return _cost; }

  // [resource] that replaces it when the scene's change trigger runs.
  const std::vector<int>& getCostID() const { return _costID; }
  int getCostIDCount() const { return CountOf(_costID); }
  int getCostID(int idx) const { return ElementOf(_costID, idx); }

  // The Drop rows rolled when it is cleared.
  const std::vector<int>& getDrop() const { return _drop; }
  int getDropCount() const { return CountOf(_drop); }
  int getDrop(int idx) const { return ElementOf(_drop, idx); }

  int getTerrainType() const { return _terrainType; }

  // 1: blocks its cells.
  int getOccupyGrid() const { return _occupyGrid; }

  // How it is worked: 0 cut, 1 mine, 2 dig.
  int getNpcAct() const { return _npcAct; }

  // Played when the drops fly to the HUD.
  int getDropSound() const { return _dropSound; }

  const std::string& getTag() const { return _tag; }
  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("baseID", _baseID, Refers::MapObject);
    column("halfID", _halfID, Refers::MapObject);
    column("turnID", _turnID);
    column("name", _name, Refers::Text);
    column("pic", _pic, Refers::Icon);
    column("desc", _desc, Refers::Text);
    column("offset", _offset);
    column("isBarrier", _isBarrier);
    column("type", _type);
    column("subType", _subType);
    column("cost", _cost);
    column("costID", _costID);
    column("drop", _drop);
    column("terrainType", _terrainType);
    column("occupyGrid", _occupyGrid);
    column("npcAct", _npcAct);
    column("dropSound", _dropSound, Refers::Sound);
    column("tag", _tag);
    column("_desc", _note);
  }

  int _baseID = 0;
  int _halfID = 0;
  int _turnID = 0;
  int _name = 0;
  int _pic = 0;
  int _desc = 0;
  std::vector<int> _offset;
  bool _isBarrier = false;
  int _type = 0;
  int _subType = 0;
  int _cost = 0;
  std::vector<int> _costID;
  std::vector<int> _drop;
  int _terrainType = 0;
  int _occupyGrid = 0;
  int _npcAct = 0;
  int _dropSound = 0;
  std::string _tag;
  std::string _note;
};

}  // namespace Tessel
