/*
 * Gives each saved action a plain call. The methods that save hand their arguments to
 * SendTransaction, which builds the transaction, applies it to the local state and queues it or
 * holds it back, so the request itself may leave after the method has returned. The other methods
 * serve code that builds a transaction: one adds a unit to it, and the GetSaveContent overloads
 * turn a value into JSON and all end in GetSaveObject.
 */
#include "game/transactions/CommonHelper.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonText.h"
#include "game/orders/board/OrderModule.h"
#include "game/transactions/events/AwardTransactions.h"
#include "game/transactions/items/RoleTransactions.h"
#include "game/transactions/items/WorkerTransactions.h"
#include "game/transactions/orders/OrderTransactions.h"
#include "game/transactions/progress/ProgressTransactions.h"
#include "game/transactions/shop/ShopTransactions.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {

void CommonHelper::SaveRoleData(const std::string& key) {
  // The namespace is spelled out because, inside this class, the bare name finds the static method
  // TransactionSaveRoleData and not the transaction class.
  SendTransaction<Tessel::TransactionSaveRoleData>(key);
}

void CommonHelper::SaveWorker() {
  SendTransaction<TransactionWorker>();
}

void CommonHelper::BuyWorker(int resShopID, int costID, int costCnt) {
  SendTransaction<TransactionWorkerBuy>(resShopID, costID, costCnt);
}

void CommonHelper::SaveFunctionOpen() {
  SendTransaction<TransactionFunctionOpen>();
}

void CommonHelper::SaveNewHand() {
  SendTransaction<TransactionNewHand>();
}

void CommonHelper::SaveBaseSceneData() {
  SendTransaction<TransactionSceneBase>();
}

void CommonHelper::SavePassData(int passID) {
  // The test comes before the transaction is made, so an id without a record does not even use up
  // a transaction id.
  if (GameManager::GetSceneModule().FindPassById(passID)) SendTransaction<TransactionPass>(passID);
}

void CommonHelper::StoryChooseAwards(int id, int cnt, Vec3 flyStartPos) {
  SendTransaction<TransactionStoryChooseAwards>(id, cnt, flyStartPos);
}

void CommonHelper::InitOrder() {
  SendTransaction<TransactionOrderInit>();
}

void CommonHelper::SaveOrder(int index) {
  // A plain save is the same transaction as a paid one, with an empty cost and an empty reward.
  // The slot is not checked for an order here, unlike in SaveOrderAndGetReward.
  const OrderedMap<int, int> nothing;
  SendTransaction<TransactionOrder>(index, nothing, nothing);
}

void CommonHelper::SaveOrderAndGetReward(int index, const OrderedMap<int, int>& cost,
                                         const OrderedMap<int, int>& reward) {
  if (GameManager::GetOrderModule().GetOrdersByIdx(index)) SendTransaction<TransactionOrder>(index, cost, reward);
}

void CommonHelper::OrderSpeed(const Ref<PlayerOrder>& curOrder, int costID, int costCnt, int64_t leftTime) {
  SendTransaction<TransactionOrderSpeed>(curOrder, costID, costCnt, leftTime);
}

void CommonHelper::SaveShipOrder(bool needSend, int64_t time) {
  SendTransaction<TransactionShipOrder>(needSend, time);
}

void CommonHelper::SaveSign(const std::vector<Ref<SuperItem>>& awards, bool fly) {
  SendTransaction<TransactionSignIn>(awards, fly);
}

void CommonHelper::SaveOnline() {
  SendTransaction<TransactionOnLine>();
}

void CommonHelper::DrawOnlineAward(const std::vector<Ref<SuperItem>>& awards, bool fly) {
  SendTransaction<TransactionOnlineDrawAward>(awards, fly);
}

void CommonHelper::DrawPassportAward(int passportId, const std::vector<Ref<SuperItem>>& awards, bool fly) {
  SendTransaction<TransactionPassportDrawAward>(passportId, awards, fly);
}

void CommonHelper::FaceBookReward(const std::vector<Ref<SuperItem>>& awards) {
  SendTransaction<TransactionFaceBookReward>(awards);
}

void CommonHelper::CollectionHouseExchange(const std::vector<Ref<SuperItem>>& given,
                                           const std::vector<Ref<SuperItem>>& received, int rpID) {
  SendTransaction<TransactionCollectionHouse>(given, received, rpID);
}

void CommonHelper::SaveCandy() {
  SendTransaction<TransactionCandy>();
}

void CommonHelper::SaveBank() {
  SendTransaction<TransactionBank>();
}

void CommonHelper::GetBankReward(const std::vector<Ref<SuperItem>>& rewardList) {
  SendTransaction<TransactionBankBuy>(rewardList);
}

void CommonHelper::RepairOrder(const std::vector<Ref<SuperItem>>& items) {
  SendTransaction<TransactionRepairOrder>(items);
}

void CommonHelper::SaveDiscount() {
  SendTransaction<TransactionDiscount>();
}

void CommonHelper::SaveDiscountPro() {
  SendTransaction<TransactionDiscountPro>();
}

void CommonHelper::TransactionSaveRoleData(TransactionBase* transaction, std::string_view key) {
  // Adds to a transaction that is still being built, where SaveRoleData would send a second one.
  // The property then travels in the same request as the other units.
  if (transaction) transaction->AddUnit<TransactionUnitRolePrtyDefine>(key);
}

std::string CommonHelper::GetSaveContent(std::string_view key1, int value1) {
  return GetSaveObject(key1, ToText(value1));
}

// Without this overload an int64_t argument would be ambiguous, as it converts equally well to int
// and to bool.
std::string CommonHelper::GetSaveContent(std::string_view key1, int64_t value1) {
  return GetSaveObject(key1, ToText(value1));
}

// JSON has the bare words true and false, so they go in without quotes. Text literals do not land
// here only because the header has an overload for const char*; a pointer would otherwise turn
// into a bool.
std::string CommonHelper::GetSaveContent(std::string_view key1, bool value1) {
  return GetSaveObject(key1, value1 ? "true" : "false");
}

std::string CommonHelper::GetSaveContent(std::string_view key1, std::string_view value1) {
  std::string quoted;
  // The quotes and escapes must be added now, because GetSaveObject pastes the value in as it
  // stands.
  AppendJsonString(quoted, value1);
  return GetSaveObject(key1, quoted);
}

// Only the key is encoded here. The value may itself be an array or an object: key "a" with value
// [1,2] gives {"a":[1,2]}. It must not be empty, or the text is no longer JSON.
std::string CommonHelper::GetSaveObject(std::string_view key1, std::string_view value1) {
  std::string json = "{";
  AppendJsonName(json, key1);
  json += value1;
  return json + "}";
}

}  // namespace Tessel
