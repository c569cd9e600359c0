/*
 * Builds the shop's price and order texts and does the date arithmetic of purchase cycles. All
 * present moments come from GetCurrentDateTime, so the checks and the dates that get stored share
 * one clock. A cycle's start is kept as text: OnDay composes such a text, and CycleStart reads it
 * back for the checks. An empty result from CycleStart stands for a cycle that never started, and
 * the callers read it differently: ValidateNewFlag as not new, ValidateResetDate as run out.
 */
#include "game/shop/bank/BankUtil.h"

#include <array>

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/items/SuperItem.h"
#include "game/shop/bank/BankItemVO.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

constexpr int kGoldText = 1208;
constexpr int kDiamondText = 1209;
constexpr int kExpText = 1210;
constexpr int kPhyText = 1211;
constexpr int kCurrencySymbolText = 1216;

constexpr const char* kDateForm = "yyyy-MM-dd";
constexpr const char* kMidnight = "00:00:00";

// Indexed by the number of the BankType value, so the names must keep the enum's order: Candy is 3
// and stands fourth.
constexpr std::array kBankTypeNames = {"Unknown", "Diamond", "Coin", "Candy", "DiscountPro", "Passport"};
constexpr std::array kItemTypeNames = {"Unknown", "fixedType", "packageType"};

// A value beyond the names is written as its number, so 5 in the bank types gives Passport and 6
// would give 6.
template <class Names, class Enum>
std::string NameIn(const Names& names, Enum value) {
  const int index = static_cast<int>(value);
  return IsIndexOf(names, index) ? names[index] : ToText(index);
}

// The mark is itself a readable date, so it is compared before parsing; otherwise it would count
// as a cycle that began long ago.
std::optional<DateTime> CycleStart(const std::string& lastResetDate) {
  if (lastResetDate == BankUtil::InitLastDate) return std::nullopt;
  return DateTime::Parse(lastResetDate);
}

// Only the time of day is replaced, so the result can lie before or after the present moment.
DateTime TodayAt(const std::string& timeOfDay) {
  const std::vector<std::string> parts = Split(timeOfDay, ':');
  DateTime moment = BankUtil::GetCurrentDateTime();
  moment.hour = ParseInt(ElementOr(parts, 0));
  moment.minute = ParseInt(ElementOr(parts, 1));
  moment.second = ParseInt(ElementOr(parts, 2));
  return moment;
}

// Missing minutes and seconds are written as 0, so that the date can be read again.
std::string OnDay(const DateTime& day, const std::string& timeOfDay) {
  // Only the time of day is taken from TodayAt; its date is dropped in favour of the given day.
  return day.ToString(kDateForm) + " " + TodayAt(timeOfDay).ToLongTime();
}

}  // namespace

std::string BankUtil::CurrencySymbol() {
  return Localization::Get(kCurrencySymbolText);
}

std::string BankUtil::GetCurrencySymbol(const std::string& priceText) {
  // US$4.99 gives US$, while 4.99 alone gives nothing and falls back to the default. A text
  // without digits is returned whole.
  const std::string symbol = priceText.substr(0, priceText.find_first_of("0123456789"));
  return symbol.empty() ? CurrencySymbol() : symbol;
}

std::string BankUtil::GetCurrencyDes(const SuperItem& entry) {
  if (entry.RewardType() != MissionRewardType::Money) return entry.Desc();

  switch (entry.ID()) {
    case kDiamondId: return Localization::Get(kDiamondText);
    case kGoldId: return Localization::Get(kGoldText);
    case kExpId: return Localization::Get(kExpText);
    case kPhyId: return Localization::Get(kPhyText);
    // Money with another id gets an empty text.
    default: return {};
  }
}

std::string BankUtil::GetPayOrderNote(const BankItemVO& product) {
  std::string note =
      Format("productId={0};price={1};payTime={2};bankType={3};itemType={4}", product.productId, product.price,
             GetCurrentTimeStr(), NameIn(kBankTypeNames, product.bankType), NameIn(kItemTypeNames, product.itemType));
  Debug::Log(note);
  return note;
}

DateTime BankUtil::GetCurrentDateTime() {
  return DateTime::Local(GameManager::ServerTime());
}

std::string BankUtil::GetTodayDate() {
  return GetCurrentDateTime().ToString(kDateForm);
}

std::string BankUtil::GetCurrentTimeStr() {
  return GetCurrentDateTime().ToString("yyyy-MM-dd HH:mm:ss");
}

std::string BankUtil::GetTodayRefreshDT(const std::string& refreshTime) {
  return OnDay(GetCurrentDateTime(), refreshTime);
}

std::string BankUtil::GetYestodayTimeStr(const BankItemVO& product) {
  return OnDay(GetCurrentDateTime().AddDays(-1), product.refreshTime);
}

std::string BankUtil::GetYestodayTimeStrForGM(const std::string& lastDate) {
  // What follows the space in the stored date is its time of day, which is moved to yesterday.
  return OnDay(GetCurrentDateTime().AddDays(-1), ElementOr(Split(lastDate, ' '), 1));
}

bool BankUtil::ValidateLimitCount(int purchasedCount, int limitCount) {
  return limitCount == BankItemVO::kUnlimited || purchasedCount < limitCount;
}

bool BankUtil::ValidateNewFlag(const std::string& lastResetDate) {
  const std::optional<DateTime> start = CycleStart(lastResetDate);
  // Calendar days are compared, not hours: a cycle begun at 23:00 is no longer new at 00:30.
  return start && start->Date() == GetCurrentDateTime().Date();
}

bool BankUtil::ValidateResetDate(const std::string& lastResetDate, int circleTime) {
  const std::optional<DateTime> start = CycleStart(lastResetDate);
  // The end belongs to the next cycle: with a circleTime of 1, a start at 05:00 runs out at
  // exactly 05:00 the next day.
  return !start || start->AddDays(circleTime) <= GetCurrentDateTime();
}

std::string BankUtil::GetLastResetDate(BankItemVO& product, const std::string& lastResetDate) {
  // The default is written into the product and stays there after the call.
  if (product.refreshTime.empty()) product.refreshTime = kMidnight;

  // With a refresh time of 05:00, a cycle that never started begins at 05:00 yesterday when asked
  // at 03:00, but takes todayRefreshTime when asked at 06:00.
  const bool startedYesterday = !CycleStart(lastResetDate) && GetCurrentDateTime() < TodayAt(product.refreshTime);
  return startedYesterday ? GetYestodayTimeStr(product) : product.todayRefreshTime;
}

}  // namespace Tessel
