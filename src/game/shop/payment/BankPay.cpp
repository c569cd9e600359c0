/*
 * Takes a purchase from the click to the books. Buy opens the mask and asks the store, or goes
 * straight to PayCallback for a free product; PayCallback closes the mask, runs the buyer's
 * callback and then either books the payment or reports the error. Paid orders without a waiting
 * purchase enter through RepairOrder instead. The mask timer and the two payment records are
 * static, so all purchases share them.
 */
#include "game/shop/payment/BankPay.h"

#include "game/events/candy/CandyManager.h"
#include "game/events/passport/PassportModule.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/SuperItem.h"
#include "game/net/http/HttpResponse.h"
#include "game/net/platform/PlatformManager.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/SdkErrors.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIAdjust.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/sdk/wrapper/QLPayment.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/bank/BankUtil.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// A free product is sent as its own event and skips TracePayment. mainItem is read without a
// check, so a booked product must have one.
void TraceSuccess(const BankItemVO& product) {
  BI::Instance().TraceEvent(product.isFree ? BIEvent::kFreepay : BIEvent::kSucceedpay,
                            {{BIKey::kAddType, product.bankType},
                             {BIKey::kPurchaseType, product.itemType},
                             {BIKey::kPackageId, product.productId},
                             {BIKey::kAmount, product.price},
                             {BIKey::kCashId, BankUtil::CurrencySymbol()},
                             {BIKey::kDiamondNum, product.mainItem->Cnt()},
                             {BIKey::kLastMission, GameManager::LastMissionID()},
                             {BIKey::kMapId, GameManager::CurSceneID()}});
  if (!product.isFree) BI::Instance().TracePayment();
}

}  // namespace

void BankPay::Buy(const Ref<BankItemVO>& product, const ResultCallback& successCallback,
                  const ResultCallback& failCallback) {
  Debug::Log("buy: " + product->productId);
  ShowMask(true);
  BI::Instance().TraceEvent(BIEvent::kClickaddsource,
                            {{BIKey::kAddType, product->bankType}, {BIKey::kGoPaymentpanel, !product->isFree}});

  const PayVO order{product->productId, BankUtil::GetPayOrderNote(*product)};
  // Only the PayVO part is filled in, so errorCode keeps its default of 0 and PayCallback takes
  // the success branch.
  if (product->isFree) return PayCallback({order}, successCallback, failCallback);

  BIAdjust::Instance().TraceClickPay();
  LarkSdkManager::GetIns().Buy(PayReqVO{order},
                               LarkSdkManager::PayCallback([successCallback, failCallback](const PayRespVO& result) {
                                 PayCallback(result, successCallback, failCallback);
                               }));

  // A timer left by an earlier purchase would close this purchase's mask too soon, so it is
  // removed before its id is overwritten.
  StopMaskTimer();
  _payTimer = XTime::Instance()->AddTimer(PAY_TIMEOUT, /*ticks=*/1, [] { ShowMask(false); });
}

void BankPay::PayCallback(const PayRespVO& result, const ResultCallback& successCallback,
                          const ResultCallback& failCallback) {
  StopMaskTimer();
  ShowMask(false);

  if (result.errorCode == 0) {
    successCallback(result);
    BookSuccess(result);
  } else {
    failCallback(result);
    ReportFailure(result);
  }
}

// The answer is matched to the catalogue by product id. For an unknown id nothing is booked,
// though the success callback has already run.
void BankPay::BookSuccess(const PayRespVO& result) {
  const Ref<BankItemVO> product = TryGetBankItemVO(result.productId);
  if (!product) return;

  // Must come before UpdateAmount and UpdateClientPay: each adds this price to a total that
  // FirstPurchase may read, after which a first purchase of 4.99 would no longer look like one.
  if (FirstPurchase()) BIAdjust::Instance().TraceFirstPurchase();
  PaymentLog.UpdateAmount(product->price);
  // Runs on without being waited for. The reply replaces only the server's figures in MaxPayVO,
  // not the list that UpdateClientPay extends below.
  Spawn(nullptr, UpdateMaxPay());
  DiscountProManager::Instance().UpdateDiscountProCD(*product);
  MaxPayVO.UpdateClientPay(product->price);
  TraceSuccess(*product);
}

void BankPay::ReportFailure(const PayRespVO& result) {
  GameManager::ShowHint(PayError::GetErrDes(result.errorCode));

  if (const Ref<BankItemVO> product = TryGetBankItemVO(result.productId)) {
    BI::Instance().TraceEvent(BIEvent::kFailedpay,
                              {{BIKey::kAddType, product->bankType}, {BIKey::kPackageId, product->productId}});
  }
}

// The first taker ends the search, so one order is not handed to two owners. BookSuccess is not
// part of this path.
void BankPay::RepairOrder(const PayRespVO& purchase) {
  // What these two sell is not in the catalogue, whose items only make up for a pass or a jar that cannot be had.
  if (GameManager::GetPassportModule().RepairOrder(purchase.productId)) return;
  if (CandyManager::Instance().RepairOrder(purchase)) return;

  if (const Ref<BankItemVO> product = TryGetBankItemVO(purchase.productId)) {
    CommonHelper::RepairOrder(product->Rewards());
  } else {
    // This may have been the garbled answer that the mask is waiting for.
    ShowMask(false);
  }
}

void BankPay::CompleteUnfinishedOrders() {
  QLPayment::TryCompleteUnPayOrder();
}

void BankPay::ShowMask(bool show) {
  if (show) {
    UICollection::GetIns().OpenUI(UIPanel::BankMask, /*anim=*/false);
  } else {
    UICollection::GetIns().CloseUI(UIPanel::BankMask, /*anim=*/false);
  }
}

void BankPay::StopMaskTimer() {
  // The id is set back to 0 before the removal, so a second call finds nothing to remove.
  if (_payTimer != 0) XTime::Instance()->RemoveTimer(std::exchange(_payTimer, 0));
}

BankInfo& BankPay::Info() {
  return GameManager::GetBankModule().Info();
}

Ref<BankItemVO> BankPay::TryGetBankItemVO(const std::string& productId) {
  Ref<BankItemVO> product = GetBankItemVO(productId);
  if (!product) Debug::LogError("Can not found productId:" + productId);
  return product;
}

Ref<BankItemVO> BankPay::GetBankItemVO(const std::string& productId) {
  return ValueOr(Info().allDict, productId);
}

void BankPay::UpdateFormatPrice(const std::string& productId, const std::string& formattedPrice, int64_t price,
                                const std::string& currencyCode) {
  Info().UpdateFormatPrice(productId, formattedPrice, price, currencyCode);
}

// An empty result means that no reply came. A reply that cannot be parsed still gives a value: the
// record as it was before.
Task<std::optional<PaymentLogVO>> BankPay::RequestPaymentLog() {
  const Ref<HttpResponse> reply = co_await PlatformManager::Platform().PaymentLog();
  if (!reply) co_return std::nullopt;

  PaymentLog.Init(reply->data);
  co_return PaymentLog;
}

Task<std::optional<DiscountProMaxPayVO>> BankPay::RequestMaxPay() {
  const Ref<HttpResponse> reply = co_await PlatformManager::Platform().MaxPay();
  if (!reply) co_return std::nullopt;

  MaxPayVO.Init(reply->data);
  co_return MaxPayVO;
}

// Drops the result of RequestMaxPay, so that BookSuccess can spawn it as a plain task.
Task<> BankPay::UpdateMaxPay() {
  co_await RequestMaxPay();
}

float BankPay::TotalAmount() {
  return clientPay ? MaxPayVO.ClientPayTotalAmount() : PaymentLog.totalAmount;
}

bool BankPay::FirstPurchase() {
  return BankUtil::IsNothing(TotalAmount());
}

}  // namespace Tessel
