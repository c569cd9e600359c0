// The units that carry a block's text, taken from its module when they are filled. The module has made the change
// already, so they have no local effect.
#pragma once

#include "game/transactions/units/TransactionUnitBase.h"

namespace Tessel {

class AssistGuideBase;
class MapItemBase;

// The whole role block, unless `newContent` gives some of its members.
struct TransactionUnitRole : TransactionUnitBase {
  void InitData(std::string newContent = {});
};

// One member of the role block, by a key of RoleKey. Any other key leaves the unit empty.
struct TransactionUnitRolePrtyDefine : TransactionUnitBase {
  void InitData(std::string_view key);
};

// The role's exchange count.
struct TransactionUnitCollectionHouse : TransactionUnitBase {
  void InitData();
};

// The progress in one scene.
struct TransactionUnitPass : TransactionUnitBase {
  void InitData(int passID);
};

// This and the next three belong to the scene that is loaded when they are filled.
struct TransactionUnitMapItem : TransactionUnitBase {
  void InitData(const Ref<MapItemBase>& mb, bool isDelete);
};

struct TransactionUnitMapItemCreator : TransactionUnitBase {
  void InitData(std::string content);
};

struct TransactionUnitSaveMapUnlockPoint : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitDig : TransactionUnitBase {
  void InitData(int spriteID, int cost, int left, bool newAdd);
};

struct TransactionUnitMission : TransactionUnitBase {
  void InitData(std::string content);
};

struct TransactionUnitAssistGuide : TransactionUnitBase {
  void InitData(const Ref<AssistGuideBase>& agb);
};

// This and the next two write an empty object when there is no such record.
struct TransactionUnitOrder : TransactionUnitBase {
  void InitData(int index);
};

struct TransactionUnitActivity : TransactionUnitBase {
  void InitData(int activityID);
};

struct TransactionUnitPassport : TransactionUnitBase {
  void InitData(int passpordId);
};

// The rest each save the one block of their module.
struct TransactionUnitSceneBase : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitStory : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitWorker : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitGiftBag : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitNewHand : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitOrderBase : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitShipOrder : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitSignIn : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitOnLine : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitFunctionOpen : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitCandy : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitSurvey : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitDiscount : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitDiscountPro : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitHunting : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitBank : TransactionUnitBase {
  void InitData();
};

struct TransactionUnitPartner : TransactionUnitBase {
  void InitData();
};

}  // namespace Tessel
