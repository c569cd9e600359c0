#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"

namespace Tessel {

class SuperItem;
struct BankItemVO;

// The shop's price texts and dates. A date is the server's time in the device's zone, as "yyyy-MM-dd HH:mm:ss".
class BankUtil {
 public:
  // Marks a purchase cycle that never started. A date that cannot be read counts the same.
  static constexpr const char* InitLastDate = "2000-11-11 11:11:11";

  // Whether a price or a paid total counts as zero.
  static bool IsNothing(float amount) { return amount <= 0.000001f; }
  static std::string CurrencySymbol();
  static std::string PriceText(float price) { return CurrencySymbol() + ToText(price); }
  // What precedes the first digit, or else the default symbol.
  static std::string GetCurrencySymbol(const std::string& priceText);
  static std::string GetCurrencyDes(const SuperItem& entry);
  // The text that travels with an order.
  static std::string GetPayOrderNote(const BankItemVO& product);

  static DateTime GetCurrentDateTime();
  static std::string GetTodayDate();
  static std::string GetCurrentTimeStr();
  static std::string GetTodayRefreshDT(const std::string& refreshTime);
  static std::string GetYestodayTimeStr(const BankItemVO& product);
  static std::string GetYestodayTimeStrForGM(const std::string& lastDate);

  static bool ValidateLimitCount(int purchasedCount, int limitCount);
  // Whether the cycle started today.
  static bool ValidateNewFlag(const std::string& lastResetDate);
  // Whether the cycle has run out, or never started.
  static bool ValidateResetDate(const std::string& lastResetDate, int circleTime);
  // The start of the cycle that follows.
  static std::string GetLastResetDate(BankItemVO& product, const std::string& lastResetDate);
};

}  // namespace Tessel
