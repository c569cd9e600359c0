/*
 * Lays down the form of a condition in a request: a type number, the member names, and a base
 * class that writes the type and leaves the rest to its subclasses.
 */
#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonExporter;

// These numbers are written into the request, so an existing one must keep its value.
enum class TransactionConditionType {
  AddGold = 1,
  AddItem = 2,
  AddDiamond = 3,
  AddPhy = 4,
  AddExp = 5,
  DelMapItem = 6,
  AddMapItem = 7,
  UpdateMapItem = 8,
  Mission = 9,
  Time = 10,
  AwardCount = 11,
  RoleProperty = 12,
  TableID = 13,
  Index = 14,
};

struct TransactionConditionKey {
  static constexpr char ConditionType[] = "cnd_type";
  static constexpr char CurCnt[] = "cur_cnt";
  static constexpr char AddCnt[] = "add_cnt";
  static constexpr char ItemID[] = "item_id";
  static constexpr char ObjUID[] = "obj_id";
  static constexpr char TimeStamp[] = "time_stamp";
  static constexpr char SceneID[] = "scene_id";
  static constexpr char RoleProperty[] = "role_property";
  static constexpr char TableId[] = "table_id";
  static constexpr char Index[] = "index";
};

// Tells the server what an action started from. It has no local effect.
class TransactionConditionBase : public Object {
 public:
  explicit TransactionConditionBase(TransactionConditionType conditionType) : _conditionType(conditionType) {}

  // Writes its members into an open object.
  void Export(JsonExporter& buffer) const;

 protected:
  // Empty by default, so a kind without data of its own sends just its type.
  virtual void _doExport(JsonExporter& /*buffer*/) const {}

 private:
  TransactionConditionType _conditionType;
};

}  // namespace Tessel
