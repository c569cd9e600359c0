#pragma once

#include "game/shop/discountpro/DiscountProPointVO.h"

namespace Tessel {

struct BankItemVO;
struct DiscountProInfo;

// Counts the events that bring an advanced offer, chooses its tier from what the player has paid, and keeps the books
// when it ends.
class DiscountProCheck {
 public:
  // Seconds between two looks at the countdown and the cool-down.
  static constexpr float CHECK_DELAY = 5;

  // Until this is called, no point passes.
  void Init();
  void Dispose();

  // Events during a countdown or a cool-down are not counted.
  void StartCheckPoint(DiscountProCheckType type, int count);
  // The current offer has ended: bought at that price, or expired.
  static void UpdatePackageCDFinish(std::optional<float> paidPrice);
  // Buying anything but an offer holds the next one back.
  static void FromPaySuccess(const BankItemVO& product);

 private:
  // Whether a check point may pass now.
  static bool CheckTimerHandler();
  // Takes the valid check points, once.
  void InitCheck();
  void StartCheckTimer();
  void RemoveCheckTimer();

  DiscountProPoints<DiscountProCheckType> _checkDict;
  int _checkTimerId = 0;
};

}  // namespace Tessel
