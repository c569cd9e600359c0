/*
 * Runs the bank: it counts the purchases of limited products in their cycles and saves the counts
 * one product at a time. InitStaticData must come first, as it builds the catalogue and seeds the
 * records that the import needs. A purchase raises its count, saves it, grants the rewards and
 * queues a popup. CheckAllStatus, run on opening, on closing and by timer, starts new cycles and
 * updates visibility and red icons. Key and export both depend on _saveProductId.
 */
#include "game/shop/bank/BankModule.h"

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/XTime.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/framework/util/AsstUtils.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BIAdjust.h"
#include "game/shop/bank/BankUtil.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/shop/payment/BankPay.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Bank.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

const ModuleRegistration<BankModule> kRegistration(GameModule::Bank);

}  // namespace

void BankModule::InitStaticData() {
  _info.Init(StaticDataManager::getSheetDatas<Bank>());
  LarkSdkManager::GetIns().InitSdkPayment();
  // Walks the catalogue, so it must follow _info.Init.
  SeedRecords();
}

void BankModule::SeedRecords() {
  _runtimeData.clear();
  for (const auto& [productId, product] : _info.allDict) _runtimeData[productId] = {productId, BankUtil::InitLastDate};
}

void BankModule::ShowBank(BankType bankType) {
  // The page is chosen before the panel opens, so that the panel finds its products. The status
  // check follows the opening because UpdateBank broadcasts only while the panel is shown.
  _info.UpdateCurrentBankType(bankType);
  UICollection::GetIns().OpenUI(UIPanel::Bank, /*anim=*/true);
  CheckAllStatus();
  BIAdjust::Instance().TraceOpenShop();
}

void BankModule::CloseAndSave() {
  DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::CloseBank, 1);
  DiscountProManager::Instance().StartTriggerPoint(DiscountProTriggerType::CloseBank);
  // Runs before the panel is told to close, so a new cycle can still reach it.
  CheckAllStatus();
  UICollection::GetIns().CloseUI(UIPanel::Bank, /*anim=*/true);
}

// The purchase keeps its product, as a store may report a success without naming what was bought.
void BankModule::Buy(const Ref<BankItemVO>& product) {
  // The store may answer late; the bank module lives for the whole run.
  BankPay::Buy(product, BankPay::ResultCallback([this, product](const PayRespVO&) { PaySuccess(product); }),
               [](const PayRespVO&) { Debug::Log("pay fail"); });
  Debug::Log("buy: " + product->productId);
}

void BankModule::PaySuccess(const Ref<BankItemVO>& product) {
  UpdatePurchasedCount(*product);

  // One list feeds both the grant and the popup, so the two cannot differ.
  const std::vector<Ref<SuperItem>> rewards = product->Rewards();
  CommonHelper::GetBankReward(rewards);
  PopTaskManager::NewTask(PopTaskType::TaskReward, rewards, "bankReward", /*distinct=*/true, /*rightNow=*/false);
}

void BankModule::UpdatePurchasedCount(BankItemVO& product) {
  // An unlimited product, with a limit of -1, has nothing to count and is not saved here.
  if (!product.IsLimited()) return;

  product.todayRefreshTime = BankUtil::GetTodayRefreshDT(product.refreshTime);
  BankItemSaveData& record = RecordOf(product);
  record.lastResetDate = BankUtil::GetLastResetDate(product, record.lastResetDate);
  ++record.purchasedCount;

  // Must follow the increment, as visibility is worked out from the new count. The broadcast comes
  // after it, so listeners read the fresh flag.
  CheckItemVisible(product);
  UpdateBank();
  Save(product.productId);
}

void BankModule::RefreshBankData() {
  // Drops a running timer first, so repeated calls leave one timer and not several.
  StopBankTimer();
  _refreshTimer = XTime::Instance()->AddTimer(BANK_REFRESH_TIME, {this, &BankModule::CheckAllStatus});
}

void BankModule::StopBankTimer() {
  // The id is set to 0 as it is handed over, so a second stop does nothing.
  if (_refreshTimer != 0) XTime::Instance()->RemoveTimer(std::exchange(_refreshTimer, 0));
}

void BankModule::CheckAllStatus() {
  bool hasNewCycle = false;
  bool hasFreeProduct = false;
  for (const auto& [productId, product] : _info.allDict) {
    // The cycle check comes first because the two others read the record that it may reset. `|=`
    // runs its right side even when the flag is already true; with `||` the products after the
    // first hit would not be checked.
    hasNewCycle |= CheckLastResetDate(*product);
    CheckNewFlag(*product);
    hasFreeProduct |= CheckRedIcon(*product);
  }

  HideAllRedIcon(hasFreeProduct);
  // One broadcast serves the whole pass, however many cycles began in it.
  if (hasNewCycle) UpdateBank();
}

// The new cycle is not saved before its first purchase: until then it follows from the saved date. The product is
// still marked as the one to save, so that any save of the group that comes first carries the new cycle.
bool BankModule::CheckLastResetDate(BankItemVO& product) {
  BankItemSaveData& record = RecordOf(product);
  if (!product.IsLimited() || !BankUtil::ValidateResetDate(record.lastResetDate, product.circleTime)) return false;

  record.lastResetDate = BankUtil::GetLastResetDate(product, record.lastResetDate);
  record.purchasedCount = 0;
  _saveProductId = product.productId;
  return true;
}

void BankModule::CheckNewFlag(BankItemVO& product) {
  // Looks at limited packages only, and sets the flag without ever clearing it.
  if (!product.IsLimited() || product.itemType != BankItemType::packageType) return;
  if (BankUtil::ValidateNewFlag(RecordOf(product).lastResetDate)) product.newFlag = true;
}

bool BankModule::CheckRedIcon(BankItemVO& product) {
  // Must stay above the return: CheckAllStatus relies on this call to refresh the visibility of
  // paid products too.
  CheckItemVisible(product);
  if (!product.isFree || !product.visibleFlag) return false;

  ShowRedIcon(product.bankType);
  return true;
}

void BankModule::CheckItemVisible(BankItemVO& product) {
  product.visibleFlag = BankUtil::ValidateLimitCount(RecordOf(product).purchasedCount, product.limitCount);
}

void BankModule::ShowRedIcon(BankType bankType) {
  SetRedIcon(bankType, true);
}

void BankModule::HideRedIcon(BankType bankType) {
  SetRedIcon(bankType, false);
}

// The HUD hears of a change only.
void BankModule::SetRedIcon(BankType bankType, bool isOn) {
  // The exchange stores the new state and returns the old one, so true followed by true sends
  // nothing. The type is tested first, so that the flag of the other type is not overwritten.
  // Types other than coins and diamonds have no flag and change nothing.
  if (bankType == BankType::Coin && std::exchange(_coinRedFlag, isOn) != isOn) {
    BroadcastData(GameEvents::EVENT_COIN_BANK_UNREAD, isOn);
  }
  if (bankType == BankType::Diamond && std::exchange(_diamondRedFlag, isOn) != isOn) {
    BroadcastData(GameEvents::EVENT_DIAMOND_BANK_UNREAD, isOn);
  }
}

void BankModule::HideAllRedIcon(bool hasFreeProduct) {
  // Needs the result of a full pass: CheckRedIcon turns icons on product by product, and they are
  // cleared only when no free product was found.
  if (hasFreeProduct) return;

  HideRedIcon(BankType::Coin);
  HideRedIcon(BankType::Diamond);
}

void BankModule::UpdateBank() {
  if (UICollection::GetIns().IsUIShow(UIPanel::Bank)) BroadcastData(GameEvents::EVENT_BANK_UPDATE);
}

void BankModule::ImportFromJson(const JsonNode* node) {
  // Without saved data the seeded records stay in force.
  if (!node) return;

  for (const Ref<JsonNode>& block : node->Children()) {
    const std::string productId = block->GetAttributeString("productId");
    // Accepts just the products that SeedRecords has entered. A saved id that is no longer in the
    // sheet is ignored, and before seeding every block would be skipped.
    if (!_runtimeData.contains(productId)) continue;

    _runtimeData[productId] = {productId, block->GetAttributeString("lastResetDate"),
                               block->GetAttributeInt("purchasedCount")};
  }
}

void BankModule::Save(const std::string& productId) {
  // Must be set before SaveBank, as it decides which record the key and the export refer to.
  _saveProductId = productId;
  CommonHelper::SaveBank();
}

std::string BankModule::GetJsonKey() const {
  // Each product is stored under its own key, made from its id. The key is empty until a product
  // has been marked.
  return _saveProductId.empty() ? "" : AsstUtils::GetMD5FromValue(_saveProductId);
}

std::string BankModule::ExportToJson() const {
  // Gives an empty text while no known product is marked; `at` below would throw.
  if (!_runtimeData.contains(_saveProductId)) return {};

  const BankItemSaveData& record = _runtimeData.at(_saveProductId);
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("productId", record.productId);
  json->ExportPrty("purchasedCount", record.purchasedCount);
  json->ExportPrty("lastResetDate", record.lastResetDate);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void BankModule::ResetExportDataForGM() {
  SeedRecords();
  // An export holds a single record, so resetting everything takes one save for each product.
  for (const auto& [productId, product] : _info.allDict) Save(productId);
}

void BankModule::ResetExportDataToYestodayForGM() {
  for (const auto& [productId, product] : _info.allDict) {
    BankItemSaveData& record = RecordOf(*product);
    // Changes the date alone; the purchase count stays as it was and is saved with it.
    record.lastResetDate = BankUtil::GetYestodayTimeStrForGM(record.lastResetDate);
    Save(productId);
  }
}

}  // namespace Tessel
