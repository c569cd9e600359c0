#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// Anything with a function that stands on a map: fields, animals, machines, houses, characters, repair sites.
class MapBuilding final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 7;
  int DataType() const override { return DATA_TYPE; }

  // The picture of each orientation.
  const std::vector<int>& getBaseID() const { return _baseID; }
  int getBaseIDCount() const { return CountOf(_baseID); }
  int getBaseID(int idx) const { return ElementOf(_baseID, idx); }

  // A second picture drawn with the first, for each orientation.
  const std::vector<int>& getHalfID() const { return _halfID; }
  int getHalfIDCount() const { return CountOf(_halfID); }
  int getHalfID(int idx) const { return ElementOf(_halfID, idx); }

  // Where hints attach, in map pixels: [y, x].
  const std::vector<int>& getOffset() const { return _offset; }
  int getOffsetCount() const { return CountOf(_offset); }
  int getOffset(int idx) const { return ElementOf(_offset, idx); }

  bool getIsExpansion() const { return _isExpansion; }

  // The player walks onto it instead of opening it.
  bool getIsGround() const { return _isGround; }

  // The buildings of its successive stages, the finished one last.
  const std::vector<int>& getStageIDs() const { return _stageIDs; }
  int getStageIDsCount() const { return CountOf(_stageIDs); }
  int getStageIDs(int idx) const { return ElementOf(_stageIDs, idx); }

  // Darkens briefly when touched.
  bool getTouchDark() const { return _touchDark; }

  bool getIsStatic() const { return _isStatic; }
  bool getIsEffectByHunt() const { return _isEffectByHunt; }
  bool getIsBarrier() const { return _isBarrier; }
  int getName() const { return _name; }
  int getDesc() const { return _desc; }
  int getPic() const { return _pic; }

  // A MapBuildingType; values above 10000 keep it in their last four digits.
  int getFuncType() const { return _funcType; }

  int getRecipeGroup() const { return _recipeGroup; }

  // Initial durability, except: the target scene (SceneChange), the Drop (ClickGetReward and ClickGetRewardAndChange),
  // the number of gifts or a negative one for no end (GiftBuilding), the total progress (Hunting), the animal kept
  // (AnimalHome).
  int getDurability() const { return _durability; }

  // What it turns into: [sprite type, id], for animals their statue; [building] for BaoJiang.
  const std::vector<int>& getDurabilityID() const { return _durabilityID; }
  int getDurabilityIDCount() const { return CountOf(_durabilityID); }
  int getDurabilityID(int idx) const { return ElementOf(_durabilityID, idx); }

  // Repair sites: the mission of each step.
  const std::vector<int>& getCompleteTaskID() const { return _completeTaskID; }
  int getCompleteTaskIDCount() const { return CountOf(_completeTaskID); }
  int getCompleteTaskID(int idx) const { return ElementOf(_completeTaskID, idx); }

  // One element a slot: its price in diamonds. Leading zeros are the slots open from the start.
  const std::vector<int>& getUnlockMes() const { return _unlockMes; }
  int getUnlockMesCount() const { return CountOf(_unlockMes); }
  int getUnlockMes(int idx) const { return ElementOf(_unlockMes, idx); }

  // Exchange machines: their BuildingSlot.
  int getSlotID() const { return _slotID; }

  int getTerrainType() const { return _terrainType; }

  // 1: blocks its cells.
  int getOccupyGrid() const { return _occupyGrid; }

  // 1: can be put into storage.
  int getCanStorage() const { return _canStorage; }

  // 1: can be rotated.
  int getCanRotate() const { return _canRotate; }

  // 1: can be moved.
  int getCanMove() const { return _canMove; }

  // Workers that a machine needs or a house provides.
  int getWorkerCnt() const { return _workerCnt; }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("baseID", _baseID, Refers::MapObject);
    column("halfID", _halfID, Refers::MapObject);
    column("offset", _offset);
    column("isExpansion", _isExpansion);
    column("isGround", _isGround);
    column("stageIDs", _stageIDs);
    column("touchDark", _touchDark);
    column("isStatic", _isStatic);
    column("isEffectByHunt", _isEffectByHunt);
    column("isBarrier", _isBarrier);
    column("name", _name, Refers::Text);
    column("desc", _desc, Refers::Text);
    column("pic", _pic, Refers::Icon);
    column("funcType", _funcType);
    column("recipeGroup", _recipeGroup);
    column("durability", _durability);
    column("durabilityID", _durabilityID);
    column("completeTaskID", _completeTaskID);
    column("unlockMes", _unlockMes);
    column("slotID", _slotID);
    column("terrainType", _terrainType);
    column("occupyGrid", _occupyGrid);
    column("canStorage", _canStorage);
    column("canRotate", _canRotate);
    column("canMove", _canMove);
    column("workerCnt", _workerCnt);
    column("_desc", _note);
  }

  std::vector<int> _baseID;
  std::vector<int> _halfID;
  std::vector<int> _offset;
  bool _isExpansion = false;
  bool _isGround = false;
  std::vector<int> _stageIDs;
  bool _touchDark = false;
  bool _isStatic = false;
  bool _isEffectByHunt = false;
  bool _isBarrier = false;
  int _name = 0;
  int _desc = 0;
  int _pic = 0;
  int _funcType = 0;
  int _recipeGroup = 0;
  int _durability = 0;
  std::vector<int> _durabilityID;
  std::vector<int> _completeTaskID;
  std::vector<int> _unlockMes;
  int _slotID = 0;
  int _terrainType = 0;
  int _occupyGrid = 0;
  int _canStorage = 0;
  int _canRotate = 0;
  int _canMove = 0;
  int _workerCnt = 0;
  std::string _note;
};

}  // namespace Tessel
