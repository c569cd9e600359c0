#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/inventory/gathering/DropItem.h"
#include "game/inventory/items/ItemTypes.h"

namespace Tessel {

class Item;
class JsonExporter;
class JsonNode;
class TransactionBase;

// The kind of a reward or cost, which says what its id and count mean.
enum class MissionRewardType {
  None,
  Item,
  Money,
  MapRes,  // The id is a sprite type, and the count the id of a MapResource or MapBuilding row.
  Crop,
  Feeder,  // The id is a MapBuilding row's.
  Progress,
  ResourceDrop,  // The drops of the MapResource row with that id.
};

// An entry as saves hold it: id, kind and count.
struct SuperItemSaveData {
  int i = 0;
  int t = 0;
  int c = 0;
};

// Something that the player gets or pays. What a kind or a missing row cannot answer is empty, 0 or no action.
class SuperItem : public Object {
 public:
  SuperItem() = default;
  // Kind, id and count, as the tables list them.
  explicit SuperItem(const std::vector<int>& dataArr);
  SuperItem(MissionRewardType itemType, int itemId, int itemCount) : _type(itemType), _id(itemId), _cnt(itemCount) {}

  void Clear() { *this = {}; }
  void AddCnt(int cnt) { _cnt += cnt; }

  MissionRewardType RewardType() const { return _type; }
  int ID() const { return _id; }
  int Cnt() const { return _cnt; }
  bool Valid() const { return _id > 0; }
  // The number to show.
  int RealCnt() const { return _type == MissionRewardType::MapRes ? 1 : _cnt; }

  void ExportToJson(JsonExporter& exporter) const;
  void ImportFromJson(const JsonNode* jsonsrc);

  // Display.

  std::string Icon() const;
  std::string Name() const;
  int NameID() const;
  std::string Desc() const;

  // What the player has, and what is missing.

  int CurCnt() const;
  bool OK() const { return CurCnt() >= _cnt; }
  // In thousandths of a diamond.
  int DiamondPrice() const;
  // Only what the player could also make here may be bought.
  bool CanBuy() const;
  int LackNeedDiamond() const;
  // The text that explains why the missing part cannot be bought.
  int HintID() const;
  bool IsMissionItem() const;
  bool IsSperialItem() const;
  bool UnCompleteBuilding() const { return false; }

  // Granting and taking. The first three change the local state only.

  void LocalGet(const std::string& source, bool fly, ItemFlyType flyType) const;
  void LocalUse(const std::string& source) const;
  void FullLackItem(const std::string& source, bool fly) const;
  // Drops are rolled once for each transaction, so that its conditions and units agree.
  void ConditionAddItem(TransactionBase* transaction) const;
  void TransactionAddItem(TransactionBase* transaction, const std::string& source, bool fly, ItemFlyType flyType,
                          bool setFlyPos = false, Vec3 pos = {}) const;

  // The flight to the HUD.

  void SetFlyStartPos(Vec3 startPos) const;
  Vec3 FlyTargetPos() const;
  void AfterFlyAnim() const;

 private:
  bool IsCounted() const;
  Ref<Item> ItemRow() const;
  std::vector<DropItem> Contents() const;
  std::vector<DropItem> ContentsFor(const TransactionBase* transaction) const;

  MissionRewardType _type = MissionRewardType::None;
  int _id = 0;
  int _cnt = 0;

  mutable Handle<const TransactionBase> _rolledFor;
  mutable std::vector<DropItem> _roll;
};

}  // namespace Tessel
