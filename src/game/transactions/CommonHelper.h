#pragma once

#include "game/Prelude.h"

namespace Tessel {

class PlayerOrder;
class SuperItem;
class TransactionBase;

// One call for each saved action that has no helper class of its own feature. The caller changes its module first;
// costs and awards are applied inside the call.
class CommonHelper {
 public:
  // The key is one of RoleKey.
  static void SaveRoleData(const std::string& key);
  static void SaveWorker();
  static void BuyWorker(int resShopID, int costID, int costCnt);

  static void SaveFunctionOpen();
  static void SaveNewHand();
  static void SaveBaseSceneData();
  // Does nothing for a scene without a progress record.
  static void SavePassData(int passID);
  static void StoryChooseAwards(int id, int cnt, Vec3 flyStartPos);

  static void InitOrder();
  static void SaveOrder(int index);
  // Does nothing for a slot without an order.
  static void SaveOrderAndGetReward(int index, const OrderedMap<int, int>& cost, const OrderedMap<int, int>& reward);
  static void OrderSpeed(const Ref<PlayerOrder>& curOrder, int costID, int costCnt, int64_t leftTime);
  static void SaveShipOrder(bool needSend, int64_t time);

  static void SaveSign(const std::vector<Ref<SuperItem>>& awards, bool fly);
  static void SaveOnline();
  static void DrawOnlineAward(const std::vector<Ref<SuperItem>>& awards, bool fly);
  static void DrawPassportAward(int passportId, const std::vector<Ref<SuperItem>>& awards, bool fly);
  static void FaceBookReward(const std::vector<Ref<SuperItem>>& awards);
  static void CollectionHouseExchange(const std::vector<Ref<SuperItem>>& given,
                                      const std::vector<Ref<SuperItem>>& received, int rpID);
  static void SaveCandy();

  static void SaveBank();
  static void GetBankReward(const std::vector<Ref<SuperItem>>& rewardList);
  static void RepairOrder(const std::vector<Ref<SuperItem>>& items);
  static void SaveDiscount();
  static void SaveDiscountPro();

  // For a transaction's _initUnit: adds the unit for one key of RoleKey.
  static void TransactionSaveRoleData(TransactionBase* transaction, std::string_view key);

  // The JSON text of an object with one member.
  static std::string GetSaveContent(std::string_view key1, int value1);
  static std::string GetSaveContent(std::string_view key1, int64_t value1);
  static std::string GetSaveContent(std::string_view key1, bool value1);
  static std::string GetSaveContent(std::string_view key1, std::string_view value1);
  static std::string GetSaveContent(std::string_view key1, const char* value1) {
    return GetSaveContent(key1, std::string_view(value1));
  }
  // The value is finished JSON.
  static std::string GetSaveObject(std::string_view key1, std::string_view value1);
};

}  // namespace Tessel
