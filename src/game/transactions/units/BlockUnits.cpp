/*
 * Fills units with the text of one save block, by having the owner of the state export itself and
 * passing the result to SetBlock with a group and a block name. The text is fixed when InitData
 * runs, so the change must be made before that, and a later change needs a new unit. A block is
 * named by a constant, by an id or index, by the current scene, or by a key that the module gives.
 */
#include "game/transactions/units/BlockUnits.h"

#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/candy/CandyModule.h"
#include "game/events/hunting/HuntingModule.h"
#include "game/events/online/OnlineAwardModule.h"
#include "game/events/partner/PartnerModule.h"
#include "game/events/passport/PassportInfo.h"
#include "game/events/passport/PassportModule.h"
#include "game/events/signin/SignInModule.h"
#include "game/events/survey/SurveyModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/log/Debug.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/inventory/role/RoleModule.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/mapitems/MapItemBase.h"
#include "game/missions/guides/AssistGuideBase.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/discount/DiscountModule.h"
#include "game/shop/discountpro/DiscountProModule.h"
#include "game/story/StoryMoudle.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/RoleProperties.h"
#include "game/transactions/units/TransactionGroup.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// The block name for everything that belongs to a map. It is read while the unit is filled, so
// filling it after a change of scene would put the content under the wrong scene.
std::string CurrentScene() {
  return ToText(GameManager::CurSceneID());
}

}  // namespace

void TransactionUnitRole::InitData(std::string newContent) {
  // Text from the caller goes out as it is, without the module being asked. Only an empty string
  // leads to the full export.
  if (newContent.empty()) newContent = GameManager::GetRoleModule().ExportToJson();
  SetBlock(TransactionGroup::ROLE, TransactionBlock::ROLE_DATA, std::move(newContent));
}

void TransactionUnitRolePrtyDefine::InitData(std::string_view key) {
  std::string content = RolePropertyContent(key);
  // Without this test an unknown key would still name the role block, and Export would write an
  // empty object for it.
  if (!content.empty()) SetBlock(TransactionGroup::ROLE, TransactionBlock::ROLE_DATA, std::move(content));
}

void TransactionUnitCollectionHouse::InitData() {
  // The key is one that RolePropertyContent knows, so the test for an empty result is not needed
  // here.
  SetBlock(TransactionGroup::ROLE, TransactionBlock::ROLE_DATA, RolePropertyContent(RoleKey::kExchangeCnt));
}

// Has the same group and block as TransactionUnitSceneBase, but exports the data of one pass
// instead of the base data.
void TransactionUnitPass::InitData(int passID) {
  SetBlock(TransactionGroup::SCENE, TransactionBlock::SCENE_DATA,
           GameManager::GetSceneModule().ExportPassDataToJson(passID));
}

void TransactionUnitMapItem::InitData(const Ref<MapItemBase>& mb, bool isDelete) {
  // The delete flag changes only what the item exports; the group and the block stay the same. The
  // item is used without a test, so it must not be null.
  SetBlock(TransactionGroup::MAP_ITEM, CurrentScene(), mb->ExportToJson(isDelete));
}

// Lands in the same block as TransactionUnitMapItem, but with text that the caller has finished.
// Empty text would be written as an empty object.
void TransactionUnitMapItemCreator::InitData(std::string content) {
  SetBlock(TransactionGroup::MAP_ITEM, CurrentScene(), std::move(content));
}

void TransactionUnitSaveMapUnlockPoint::InitData() {
  // The scene's info is used without a test, so a scene must be loaded.
  const std::string points = GameManager::GetSceneModule().CurSceneInfo()->ExportUnlockPointStr();
  // The points go into the block of the scene's map items, under a member of their own.
  SetBlock(TransactionGroup::MAP_ITEM, CurrentScene(), CommonHelper::GetSaveContent("u", points));
}

void TransactionUnitDig::InitData(int spriteID, int cost, int left, bool newAdd) {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  // The sign tells a new entry from a known one: a new one with sprite 7, cost 20 and 3 left gives
  // "a" -1, "s" 7, "v1" 20 and "v2" 3.
  json->ExportPrty("a", newAdd ? -1 : 1);
  json->ExportPrty("s", spriteID);
  json->ExportPrty("v1", cost);
  json->ExportPrty("v2", left);
  json->EndObject();
  // The text is taken after EndObject, because SetBlock needs a complete object.
  SetBlock(TransactionGroup::MAP_DIG, CurrentScene(), JsonExporter::PickUpAndReclaim(json));
}

void TransactionUnitMission::InitData(std::string content) {
  SetBlock(TransactionGroup::MISSION, TransactionBlock::MISSION_LIST, std::move(content));
}

void TransactionUnitAssistGuide::InitData(const Ref<AssistGuideBase>& agb) {
  // Each guide has a block under its own id, so saving one does not carry the others.
  SetBlock(TransactionGroup::ASSIST_GUIDE, ToText(agb->ID()), agb->ExportToJson());
}

void TransactionUnitOrder::InitData(int index) {
  const Ref<PlayerOrder> order = GameManager::GetOrderModule().GetOrdersByIdx(index);
  // Empty content makes Export write {}. With index 2 and no order there, the block "2" is still
  // sent, so the slot is written as empty and not skipped.
  SetBlock(TransactionGroup::ORDER, ToText(index), order ? order->ExportToJson() : "");
}

void TransactionUnitActivity::InitData(int activityID) {
  const Ref<ActivityInfo> activity = GameManager::GetActivityModule().FindActivityByID(activityID);
  // The error is only reported; the unit is still filled, with empty content under the requested
  // id.
  if (!activity) Debug::LogError("保存活动数据的时候，活动数据为NULL，ID==" + ToText(activityID));
  SetBlock(TransactionGroup::ACTIVITY, ToText(activityID), activity ? activity->ExportToJson() : "");
}

void TransactionUnitPassport::InitData(int passpordId) {
  const Ref<PassportInfo> passport = GameManager::GetPassportModule().GetPassport(passpordId);
  // A missing passport is logged as a plain message, not as an error as for activities, and the
  // write goes on in the same way.
  if (!passport) Debug::Log("保存通行证数据的时候，通行证数据为NULL，ID==" + ToText(passpordId));
  SetBlock(TransactionGroup::PASSPORT, ToText(passpordId), passport ? passport->ExportToJson() : "");
}

void TransactionUnitSceneBase::InitData() {
  SetBlock(TransactionGroup::SCENE, TransactionBlock::SCENE_DATA,
           GameManager::GetSceneModule().ExportSceneBaseDataToJson());
}

void TransactionUnitStory::InitData() {
  // The module is looked up by its GameModule entry and used at once, so it must exist by now. The
  // worker and gift bag units depend on the same thing.
  SetBlock(TransactionGroup::STORY, TransactionBlock::STORY_DATA,
           FindModule<StoryMoudle>(GameModule::Story)->ExportToJson());
}

void TransactionUnitWorker::InitData() {
  SetBlock(TransactionGroup::WORKER, TransactionBlock::WORKER_DATA,
           FindModule<WorkerModule>(GameModule::Worker)->ExportToJson());
}

void TransactionUnitGiftBag::InitData() {
  SetBlock(TransactionGroup::GIFTBAG, TransactionBlock::GIFT_BAG_DATA,
           FindModule<GiftBagModule>(GameModule::GiftBag)->ExportToJson());
}

void TransactionUnitNewHand::InitData() {
  SetBlock(TransactionGroup::NEWHAND, TransactionBlock::NEWHAND_DATA, NewHandManager::ExportToJson());
}

void TransactionUnitOrderBase::InitData() {
  // Shares its group with the single orders. Those use their index as the block name, so this
  // fixed name cannot clash with them.
  SetBlock(TransactionGroup::ORDER, TransactionBlock::ORDER_DATA, GameManager::GetOrderModule().ExportToJson());
}

void TransactionUnitShipOrder::InitData() {
  SetBlock(TransactionGroup::SHIP_ORDER, TransactionBlock::SHIP_ORDER_DATA,
           GameManager::GetShipOrderModule().ExportToJson());
}

void TransactionUnitSignIn::InitData() {
  SetBlock(TransactionGroup::SIGN_IN, TransactionBlock::SIGN_DATA, GameManager::GetSignInModule().ExportToJson());
}

void TransactionUnitOnLine::InitData() {
  SetBlock(TransactionGroup::ONLINE, TransactionBlock::ONLINE_DATA, GameManager::GetOnlineAwardModule().ExportToJson());
}

void TransactionUnitFunctionOpen::InitData() {
  SetBlock(TransactionGroup::FUNCTION_OPEN, TransactionBlock::FUNCTION_OPEN_DATA,
           GameManager::GetFunctionOpenModule().ExportToJson());
}

void TransactionUnitCandy::InitData() {
  SetBlock(TransactionGroup::CANDY, TransactionBlock::CANDY_DATA, GameManager::GetCandyModule().ExportToJson());
}

void TransactionUnitSurvey::InitData() {
  SetBlock(TransactionGroup::SURVEY, TransactionBlock::SURVEY_DATA, GameManager::GetSurveyModule().ExportToJson());
}

void TransactionUnitDiscount::InitData() {
  SetBlock(TransactionGroup::DISCOUNT, TransactionBlock::DISCOUNT_DATA,
           GameManager::GetDiscountModule().ExportToJson());
}

void TransactionUnitDiscountPro::InitData() {
  SetBlock(TransactionGroup::DISCOUNT_PRO, TransactionBlock::DISCOUNT_PRO_DATA,
           GameManager::GetDiscountProModule().ExportToJson());
}

// The module names its own block, so the name and the content come from the same object and no
// constant here has to match it. The bank and partner units work in the same way.
void TransactionUnitHunting::InitData() {
  auto& module = GameManager::GetHuntingModule();
  SetBlock(TransactionGroup::HUNTING, module.GetJsonKey(), module.ExportToJson());
}

void TransactionUnitBank::InitData() {
  auto& module = GameManager::GetBankModule();
  SetBlock(TransactionGroup::BANK, module.GetJsonKey(), module.ExportToJson());
}

void TransactionUnitPartner::InitData() {
  auto& module = GameManager::GetPartnerModule();
  SetBlock(TransactionGroup::PARTNER, module.GetJsonKey(), module.ExportToJson());
}

}  // namespace Tessel
