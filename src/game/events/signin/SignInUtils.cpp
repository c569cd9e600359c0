/*
 * Turns server time into date texts and compares such texts by day, and looks up game texts by
 * key.
 */
#include "game/events/signin/SignInUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

std::string DateKey(int64_t stamp) {
  // The offset is added first and the sum is formatted as UTC: 20:00 UTC on 2019-07-03 with an
  // offset of 8 hours becomes 04:00 on the next day, so "2019-07-04".
  return DateTime::Utc(stamp + Clock::UtcOffset(0)).ToString("yyyy-MM-dd");
}

}  // namespace

std::string SignInUtils::GetCurrentDate() {
  return DateKey(GameManager::ServerTime());
}

std::string SignInUtils::GetYestoday() {
  return DateKey(GameManager::ServerTime() - kSecondsPerDay);
}

int SignInUtils::CompanyDate(std::string_view a, std::string_view b) {
  const DateTime first = DateTime::Parse(a).value_or(DateTime());
  const DateTime second = DateTime::Parse(b).value_or(DateTime());
  if (first == second) return 0;
  return first < second ? -1 : 1;
}

bool SignInUtils::ValidateSignedDate(std::string_view last) {
  // Today itself passes, and so does a text that does not parse, since it counts as 1970-01-01.
  if (CompanyDate(GetCurrentDate(), last) >= 0) return true;

  Debug::LogError("err: the last signed in date greater than today.");
  return false;
}

std::string SignInUtils::GetGameTxt(int key) {
  return Localization::Get(key);
}

}  // namespace Tessel
