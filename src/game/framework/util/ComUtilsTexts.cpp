/*
 * Builds the texts for durations, dates and amounts. Durations are mostly split into parts by
 * Duration and put into localized patterns, while the clock forms use fixed ones. The amount
 * functions hand over to each other: niceValue_Diamond leaves small and very large values to
 * niceValue_Gold, which in turn leaves values below 1 and from a thousand million on to niceValue.
 * Ages are measured against the server's time, but GetTimeStamp reads the device's clock.
 */
#include "game/framework/util/ComUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kOldestDaysShown = 30;

constexpr int kDaysHoursText = 1273;
constexpr int kHoursMinutesText = 1274;
constexpr int kMinutesSecondsText = 1275;
constexpr int kSecondsText = 1276;
constexpr int kHourPartText = 1113;
constexpr int kMinutePartText = 1114;
constexpr int kSecondPartText = 1115;
constexpr int kDaysHoursMinutesText = 1168;
constexpr int kHoursMinutesSecondsText = 1169;
constexpr int kMinutesAgoText = 1186;
constexpr int kHoursAgoText = 1187;
constexpr int kDaysAgoText = 1188;

constexpr int kThousand = 1000;
constexpr int kMillion = 1000 * kThousand;
constexpr int kThousandMillion = 1000 * kMillion;
// Diamonds are written in full up to here: 99999 gives "99 999", and 100000 gives " 100K".
constexpr int kLargestUnabridgedAmount = 99'999;

// Each part is what the larger units leave over: 93784 seconds are 1 day, 2 hours, 3 minutes and 4
// seconds.
struct Duration {
  explicit Duration(int total)
      : days(total / kDay), hours(total % kDay / kHour), minutes(total % kHour / kMinute), seconds(total % kMinute) {}

  int days;
  int hours;
  int minutes;
  int seconds;
};

int WholeUnits(int amount, int unit) {
  return ToInt(static_cast<float>(amount) / static_cast<float>(unit));
}

}  // namespace

std::string ComUtils::SecondsToString(int seconds) {
  const Duration time(seconds);
  // The largest unit that is not 0 picks the text, so 3725 seconds show 1 hour and 2 minutes and
  // drop the 5 seconds.
  if (time.days >= 1) return Localization::Get(kDaysHoursText, time.days, time.hours);
  if (time.hours >= 1) return Localization::Get(kHoursMinutesText, time.hours, time.minutes);
  if (time.minutes >= 1) return Localization::Get(kMinutesSecondsText, time.minutes, time.seconds);
  return Localization::Get(kSecondsText, time.seconds);
}

std::string ComUtils::StampToString(int stampTime, bool hasGap) {
  const Duration time(stampTime);
  // Looks at the part directly before, so a text that begins with minutes or seconds gets no
  // leading blank.
  const auto gapAfter = [&](int previousPart) { return hasGap && previousPart >= 1 ? " " : ""; };

  std::string text;
  if (time.hours >= 1) text += Localization::Get(kHourPartText, time.hours);
  if (time.minutes >= 1) text += gapAfter(time.hours) + Localization::Get(kMinutePartText, time.minutes);
  if (time.seconds >= 1) text += gapAfter(time.minutes) + Localization::Get(kSecondPartText, time.seconds);
  return text;
}

std::string ComUtils::StampToStringFormat(int timer, bool hideHour, bool hideZero) {
  const Duration time(timer);
  if (timer < kHour && hideHour) return Format(hideZero ? "{0:d}:{1:d2}" : "{0:d2}:{1:d2}", time.minutes, time.seconds);

  // Hours come from the total instead of the rest of the day, because no day is shown: 90000
  // seconds give "25:00:00".
  return Format(hideZero ? "{0:d}:{1:d2}:{2:d2}" : "{0:d2}:{1:d2}:{2:d2}", timer / kHour, time.minutes, time.seconds);
}

std::string ComUtils::StampToStringConvert(int stampTime) {
  // The finished time is written out here because StampToStringFormat would hide its hour and give
  // "00:00".
  return stampTime > 0 ? StampToStringFormat(stampTime, /*hideHour=*/true, /*hideZero=*/false) : "00:00:00";
}

std::string ComUtils::GetTimeStrWithZero(int stamp) {
  return (stamp <= 9 ? "0" : "") + std::to_string(stamp);
}

std::string ComUtils::StampToStringOverDay(int stampTime) {
  const Duration time(stampTime);
  if (time.days >= 1) return Localization::Get(kDaysHoursMinutesText, time.days, time.hours, time.minutes);
  return Localization::Get(kHoursMinutesSecondsText, time.hours, time.minutes, time.seconds);
}

std::string ComUtils::StampToStringProduce(int stampTime, bool hideZero) {
  if (stampTime <= 0) return {};

  const Duration time(stampTime);
  // Hours run on past a day and are written even when they are 0; hideZero affects only minutes
  // and seconds.
  std::string text = Localization::Get(kHourPartText, stampTime / kHour);
  if (!hideZero || time.minutes > 0) text += Localization::Get(kMinutePartText, time.minutes);
  if (!hideZero || time.seconds > 0) text += Localization::Get(kSecondPartText, time.seconds);
  return text;
}

int64_t ComUtils::GetTimeStamp(bool inSeconds) {
  const int64_t milliseconds = Clock::UnixMilliseconds();
  // Rounded to the nearest second, not cut, so the result can be up to half a second ahead: 1600
  // milliseconds give 2.
  return inSeconds ? ToInt64(std::nearbyint(static_cast<double>(milliseconds) / kThousand)) : milliseconds;
}

std::string ComUtils::GetTimeSpan(int64_t mailTime) {
  const int64_t age = GameManager::ServerTime() - mailTime;
  // Whole days are compared, so an age of 30 days and 23 hours is still shown.
  if (age / kDay > kOldestDaysShown) return {};
  if (age >= kDay) return ToText(age / kDay) + Localization::Get(kDaysAgoText);
  if (age >= kHour) return ToText(age / kHour) + Localization::Get(kHoursAgoText);
  // The minimum of 1 covers ages below a minute and stamps slightly ahead of the server's time.
  return ToText(std::max<int64_t>(age / kMinute, 1)) + Localization::Get(kMinutesAgoText);
}

std::string ComUtils::Stamp2Str(int64_t stamp) {
  const DateTime time = DateTime::Utc(stamp);
  return time.ToLongDate() + "  " + time.ToLongTime();
}

std::string ComUtils::StampToStringFormatDay(int64_t stamp) {
  return DateTime::Local(stamp).ToString("yyyy.MM.dd");
}

int64_t ComUtils::GetZeroTimeByStamp(int64_t stamp) {
  // The day is cut in UTC, unlike the local date of StampToStringFormatDay, so the two can name
  // different days for one stamp.
  return DateTime::Utc(stamp).Date().UtcSeconds();
}

std::string ComUtils::niceValue(int srcvalue, bool useM) {
  if (srcvalue < 1) return "0";
  if (srcvalue >= kThousandMillion) return ToText(WholeUnits(srcvalue, kThousandMillion)) + "G";
  // Without useM, amounts from a million up to the "G" range keep all their digits, as smaller
  // ones do.
  if (srcvalue >= kMillion && useM) return ToText(WholeUnits(srcvalue, kMillion)) + "M";
  return ToText(srcvalue);
}

std::string ComUtils::niceValue_Diamond(int srcvalue, bool /*useM*/) {
  if (srcvalue <= kLargestUnabridgedAmount || srcvalue >= kThousandMillion) return niceValue_Gold(srcvalue);
  if (srcvalue < kMillion) return GetSplitFormat(WholeUnits(srcvalue, kThousand)) + "K";
  return GetSplitFormat(WholeUnits(srcvalue, kMillion)) + "M";
}

std::string ComUtils::niceValue_Gold(int srcvalue) {
  // The useM flag has no effect here, as niceValue decides both of these cases, "0" and "G",
  // before it looks at the flag.
  if (srcvalue < 1 || srcvalue >= kThousandMillion) return niceValue(srcvalue, /*useM=*/false);
  return GetSplitFormat(srcvalue);
}

std::string ComUtils::GetSplitFormat(int v) {
  constexpr int kGroupSize = 3;
  std::string text = std::to_string(v);
  // Working from the right keeps the positions still to come valid: 1234567 becomes "1234 567" and
  // then "1 234 567".
  for (int position = Count(text) - kGroupSize; position >= 0; position -= kGroupSize) text.insert(position, " ");
  return text;
}

}  // namespace Tessel
