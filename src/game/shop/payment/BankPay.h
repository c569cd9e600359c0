#pragma once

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
};

}  // namespace Tessel
