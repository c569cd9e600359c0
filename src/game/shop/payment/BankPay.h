#pragma once

#include "engine/base/Task.h"
#include "game/Prelude.h"

namespace Tessel {

struct PaymentLogVO {
  std::string paidAmount;
};

// The road of a purchase, and the payment history.
// TODO(shop)
class BankPay {
 public:
  static inline PaymentLogVO PaymentLog;

  static Task<> RequestPaymentLog() { co_return; }
  static Task<> RequestMaxPay() { co_return; }
};

}  // namespace Tessel
