#pragma once

#include "engine/base/Task.h"
#include "game/shop/bank/BankItemVO.h"
#include "game/shop/payment/PayVO.h"
#include "game/shop/payment/PaymentRecords.h"

namespace Tessel {

class BankInfo;

// The road of every purchase, whoever sells: it covers the screen, asks the store, tells the buyer and keeps the books.
class BankPay {
 public:
  using ResultCallback = Callback<void(const PayRespVO&)>;

  // Seconds after which the mask closes by itself. The purchase stays open.
  static constexpr float PAY_TIMEOUT = 60;

  // One of the callbacks runs once, however late the store answers and whatever is bought meanwhile; for a free product
  // inside this call. The success callback grants the goods, and runs before the paid total grows. Either may be null.
  static void Buy(const Ref<BankItemVO>& product, const ResultCallback& successCallback,
                  const ResultCallback& failCallback);
  // Delivers the goods of a paid order that no purchase of this run is waiting for.
  static void RepairOrder(const PayRespVO& purchase);
  // Asks the store for orders that were paid but never reported. The player's save must be in.
  static void CompleteUnfinishedOrders();

  static BankInfo& Info();
  // Both are null for an unknown product; the first also logs it.
  static Ref<BankItemVO> TryGetBankItemVO(const std::string& productId);
  static Ref<BankItemVO> GetBankItemVO(const std::string& productId);
  static void UpdateFormatPrice(const std::string& productId, const std::string& formattedPrice, int64_t price,
                                const std::string& currencyCode);

  // These refresh the records below. They give nothing when the server does not answer.
  static Task<std::optional<PaymentLogVO>> RequestPaymentLog();
  static Task<std::optional<DiscountProMaxPayVO>> RequestMaxPay();
  static float TotalAmount();
  static bool FirstPurchase();

  static inline PaymentLogVO PaymentLog;
  static inline DiscountProMaxPayVO MaxPayVO;
  // For developers: only this run's payments count, not the server's history.
  static inline bool clientPay = false;

 private:
  static void PayCallback(const PayRespVO& result, const ResultCallback& successCallback,
                          const ResultCallback& failCallback);
  static void BookSuccess(const PayRespVO& result);
  static void ReportFailure(const PayRespVO& result);
  static Task<> UpdateMaxPay();
  static void ShowMask(bool show);
  static void StopMaskTimer();

  static inline int _payTimer = 0;
};

}  // namespace Tessel
