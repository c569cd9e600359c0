// What the player has paid so far.
#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The payment history: the server's, plus what was paid since it was fetched.
struct PaymentLogVO {
  // Reads the server's reply. One that cannot be read changes nothing.
  void Init(const std::string& json);
  void UpdateAmount(float amount);

  std::string paidAmount;
  std::string firstPayTime;
  bool isPaidUser = false;
  float totalAmount = 0;
  float lastAmount = 0;
};

// The dearest of the recent payments and how often it was made, from which the advanced offers take their tier.
// With BankPay::clientPay the answers come from this run's purchases instead of the server.
class DiscountProMaxPayVO {
 public:
  // Reads the server's reply. One that cannot be read changes nothing.
  void Init(const std::string& json);
  void UpdateClientPay(float amount);

  float MaxPay_A() const;
  int MaxCount() const;
  float ClientPayTotalAmount() const;

 private:
  std::vector<float> _clientPayList;  // Largest first.
  int _maxCount = 0;
  float _maxPay = 0;
};

}  // namespace Tessel
