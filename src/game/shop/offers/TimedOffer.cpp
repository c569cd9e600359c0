/*
 * Measures an offer's countdown against the server's clock. A finishTime below 1 means that it has
 * not started: the whole duration then counts as remaining, until UpdateFinishTime sets the end.
 */
#include "game/shop/offers/TimedOffer.h"

#include <algorithm>

#include "engine/base/DateTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/staticdata/Localization.h"

namespace Tessel {

std::string TimedOffer::TitleText(int textKey) {
  return Localization::Get(textKey);
}

void TimedOffer::UpdateFinishTime() {
  // A countdown that already has an end keeps it, so a repeated call does not prolong the offer.
  if (finishTime < 1) finishTime = DiscountUtils::GetFinishTime(duration);
}

int TimedOffer::GetTimeRemaining() {
  return finishTime < 1 ? duration : DiscountUtils::GetTimeRemaining(finishTime);
}

std::string TimedOffer::RemainingTimeStr() {
  return ComUtils::SecondsToString(GetTimeRemaining());
}

int64_t DiscountUtils::GetCurrentTime() {
  return GameManager::ServerTime();
}

int DiscountUtils::GetTimeRemaining(int64_t finishTime) {
  // Clamped before the narrowing: an end 30 seconds ago gives 0, not -30, and a very distant one
  // gives INT32_MAX instead of overflowing.
  return static_cast<int>(std::clamp<int64_t>(finishTime - GetCurrentTime(), 0, INT32_MAX));
}

std::string DiscountUtils::GetShowTimeDate(int64_t time) {
  return DateTime::Local(time).ToString("yyyy-MM-dd");
}

bool DiscountUtils::ShowTimeIsToday(int64_t time) {
  return GetShowTimeDate(time) == GetTodayDate();
}

// A single id gets no separator, and an empty list gives an empty text.
std::string JoinIds(const std::vector<int>& ids, std::string_view separator) {
  std::vector<std::string> texts;
  texts.reserve(ids.size());
  for (const int id : ids) texts.push_back(ToText(id));
  return Join(texts, separator);
}

}  // namespace Tessel
