#pragma once

#include "engine/base/Task.h"
#include "game/Prelude.h"
#include "game/shop/payment/PayVO.h"

namespace Tessel {

struct PaymentLogVO {
  std::string paidAmount;
  std::string firstPayTime;
  bool isPaidUser = false;
};

// The road of a purchase, and the payment history.
// TODO(shop)
class BankPay {
 public:
  static inline PaymentLogVO PaymentLog;

  // Nothing when the server does not answer.
  static Task<std::optional<PaymentLogVO>> RequestPaymentLog() { co_return std::nullopt; }
  static void UpdateFormatPrice(const std::string& productId, const std::string& formattedPrice, int64_t price,
                                const std::string& currencyCode) {}
  static void RepairOrder(const PayRespVO& purchase) {}
  static Task<> RequestMaxPay() { co_return; }
};

}  // namespace Tessel
