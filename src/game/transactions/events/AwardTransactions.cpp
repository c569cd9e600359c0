/*
 * Builds the transactions that hand out awards and the one that exchanges items for a collection.
 * Each keeps its awards until the condition step checks every item change and the unit step
 * applies the same changes along with a unit for the feature's own progress. The social reward and
 * the exchange skip null entries in both steps, while the other three read each entry directly and
 * so need lists without nulls. The source strings passed with the items name the feature they came
 * from.
 */
#include "game/transactions/events/AwardTransactions.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/role/RoleModule.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/RoleProperties.h"

namespace Tessel {

void TransactionSignIn::Init(const std::vector<Ref<SuperItem>>& awards, bool fly) {
  // Copies the list but shares the items, so a change to an award's count before the later steps
  // would show up in them.
  _awards = awards;
  _fly = fly;
}

void TransactionSignIn::_initCondition() {
  for (const Ref<SuperItem>& award : _awards) {
    ItemHelper::ConditionAddItem(this, award->ID(), award->Cnt(), /*curValue=*/false);
  }
}

void TransactionSignIn::_initUnit() {
  AddUnit<TransactionUnitSignIn>();
  for (const Ref<SuperItem>& award : _awards) {
    // Here the award adds itself through its own method, where the other transactions pass its id
    // and count to ItemHelper.
    award->TransactionAddItem(this, "dailyreward", _fly, ItemFlyType::Normal, /*setFlyPos=*/false, Vec3());
  }
}

void TransactionOnlineDrawAward::Init(const std::vector<Ref<SuperItem>>& awardList, bool fly) {
  _awardList = awardList;
  _fly = fly;
}

void TransactionOnlineDrawAward::_initCondition() {
  for (const Ref<SuperItem>& award : _awardList) {
    ItemHelper::ConditionAddItem(this, award->ID(), award->Cnt(), /*curValue=*/false);
  }
}

void TransactionOnlineDrawAward::_initUnit() {
  AddUnit<TransactionUnitOnLine>();
  for (const Ref<SuperItem>& award : _awardList) {
    ItemHelper::TransactionAddItem(this, award->ID(), award->Cnt(), "onlinereward", _fly, ItemFlyType::Normal);
  }
}

void TransactionPassportDrawAward::Init(int passportId, const std::vector<Ref<SuperItem>>& awardList, bool fly) {
  _passportId = passportId;
  _awardList = awardList;
  _fly = fly;
}

void TransactionPassportDrawAward::_initCondition() {
  for (const Ref<SuperItem>& award : _awardList) {
    ItemHelper::ConditionAddItem(this, award->ID(), award->Cnt(), /*curValue=*/false);
  }
}

void TransactionPassportDrawAward::_initUnit() {
  // Added before the loop and whatever the list holds, so an empty list still yields this unit.
  AddUnit<TransactionUnitPassport>(_passportId);
  for (const Ref<SuperItem>& award : _awardList) {
    ItemHelper::TransactionAddItem(this, award->ID(), award->Cnt(), "passport", _fly, ItemFlyType::Normal);
  }
}

void TransactionFaceBookReward::_initCondition() {
  for (const Ref<SuperItem>& award : _awards) {
    if (award) ItemHelper::ConditionAddItem(this, award->ID(), award->Cnt(), /*curValue=*/false);
  }
  // The reward count is checked along with the items, and the unit step saves that same role
  // property.
  AddCondition<TransactionConditionAwardCount>(GameManager::GetRoleModule().FaceBookRewardCount());
}

void TransactionFaceBookReward::_initUnit() {
  for (const Ref<SuperItem>& award : _awards) {
    if (!award) continue;
    ItemHelper::TransactionAddItem(this, award->ID(), award->Cnt(), "facebook", /*fly=*/true, ItemFlyType::Normal);
  }
  // Saves the count as it stands in the role data; nothing here raises it.
  CommonHelper::TransactionSaveRoleData(this, RoleKey::kFaceBookRewardCount);
}

void TransactionCollectionHouse::Init(const std::vector<Ref<SuperItem>>& given,
                                      const std::vector<Ref<SuperItem>>& received, int rpId) {
  _given = given;
  _received = received;
  _rpId = rpId;
}

void TransactionCollectionHouse::_initCondition() {
  for (const Ref<SuperItem>& item : _given) {
    // Given items go in with a negated count, since the condition takes a signed change: giving 3
    // is checked as -3. The unit step instead passes the plain 3 to a subtracting call.
    if (item) ItemHelper::ConditionAddItem(this, item->ID(), -item->Cnt(), /*curValue=*/false);
  }
  for (const Ref<SuperItem>& item : _received) {
    if (item) ItemHelper::ConditionAddItem(this, item->ID(), item->Cnt(), /*curValue=*/false);
  }
  AddCondition<TransactionConditionTableID>(_rpId, 0);
}

void TransactionCollectionHouse::_initUnit() {
  // Takes the given items before adding the received ones, in the same order as the conditions.
  for (const Ref<SuperItem>& item : _given) {
    if (item) ItemHelper::TransactionSubItem(this, item->ID(), item->Cnt(), "CollectionHouseExchange");
  }
  for (const Ref<SuperItem>& item : _received) {
    if (!item) continue;
    ItemHelper::TransactionAddItem(this, item->ID(), item->Cnt(), "CollectionHouseExchange", /*fly=*/false,
                                   ItemFlyType::Normal);
  }
  AddUnit<TransactionUnitCollectionHouse>();
}

}  // namespace Tessel
