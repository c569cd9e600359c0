/*
 * Converts between Unix seconds and calendar fields, and reads and writes those fields as text.
 * Utc does the calendar split; Local shifts the seconds by the zone's offset and then uses it.
 * UtcSeconds goes the other way, and LocalSeconds corrects its result by the offset. Parse refuses
 * fields that are out of range, while UtcSeconds computes with whatever they hold.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kEarliestSecond = -62135596800;  // 0001-01-01
constexpr int64_t kLatestSecond = 253402300799;    // 9999-12-31
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

chrono::year_month_day CalendarDay(const DateTime& time) {
  return chrono::year(time.year) / time.month / time.day;
}

bool IsValid(const DateTime& time) {
  const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
  // The simple ranges come first because chrono's small types need not preserve a wild number.
  // `ok` then refuses days that the month lacks, such as 30 February.
  return within(time.year, 1, 9999) && within(time.month, 1, 12) && within(time.day, 1, 31) && CalendarDay(time).ok() &&
         within(time.hour, 0, 23) && within(time.minute, 0, 59) && within(time.second, 0, 59);
}

std::string FormatRun(const DateTime& time, char letter, size_t length) {
  // The run's length is a minimum width: "yyyy" writes the year 987 as 0987, while "yy" still
  // writes 2024 in full.
  const auto padded = [length](int value) { return fmt::format("{:0{}}", value, length); };
  switch (letter) {
    case 'y': return padded(time.year);
    // Four letters give the name, and clamping keeps the index inside the table. Three letters
    // only pad, so "MMM" writes March as 003.
    case 'M': return length == 4 ? kMonthNames[std::clamp(time.month, 1, 12) - 1] : padded(time.month);
    case 'd': return length == 4 ? kDayNames[time.DayOfWeek()] : padded(time.day);
    case 'H': return padded(time.hour);
    case 'm': return padded(time.minute);
    case 's': return padded(time.second);
    default: return std::string(length, letter);
  }
}

}  // namespace

DateTime DateTime::Utc(int64_t unixSeconds) {
  const chrono::sys_seconds moment{chrono::seconds(std::clamp(unixSeconds, kEarliestSecond, kLatestSecond))};
  // Rounds down rather than towards zero, so second -1 falls on 1969-12-31 with 86,399 seconds
  // since midnight, which is 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const int seconds = static_cast<int>((moment - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60};
}

DateTime DateTime::Local(int64_t unixSeconds) {
  return Utc(unixSeconds + Clock::UtcOffset(unixSeconds));
}

DateTime DateTime::Now() {
  return Local(Clock::UnixSeconds());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::string spaced(text);
  std::ranges::replace_if(
      spaced, [](char c) { return Contains("-/.:T", std::string_view(&c, 1)); }, ' ');

  std::vector<int> numbers;
  // -1 lies outside the range of each field, so a word that yields it makes IsValid refuse the
  // whole text.
  for (const std::string& word : SplitWords(spaced)) numbers.push_back(ParseInt(word, -1));
  // A date alone, with hour and minute, or with seconds as well; an hour without minutes is
  // refused.
  if (numbers.size() != 3 && numbers.size() != 5 && numbers.size() != 6) return std::nullopt;

  // Parts that were left out become 0, so a date alone means midnight.
  numbers.resize(6);
  const DateTime time{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
  return IsValid(time) ? std::optional(time) : std::nullopt;
}

int64_t DateTime::UtcSeconds() const {
  const int64_t days = chrono::sys_days(CalendarDay(*this)).time_since_epoch().count();
  // 1970-01-02 01:01:01 gives 86,400 + 3,600 + 60 + 1 = 90,061.
  return days * kSecondsPerDay + hour * int64_t{3600} + minute * int64_t{60} + second;
}

// The offset depends on the moment that is sought, so a first guess finds it.
int64_t DateTime::LocalSeconds() const {
  const int64_t shown = UtcSeconds();
  // In a zone two hours east, 10:00 is first taken as 10:00 UTC. The offset there moves the guess
  // to 08:00 UTC, and the offset at that moment gives the result.
  return shown - Clock::UtcOffset(shown - Clock::UtcOffset(shown));
}

DateTime DateTime::AddDays(int64_t days) const {
  return AddSeconds(days * kSecondsPerDay);
}

int DateTime::DayOfWeek() const {
  // Counts from 0 for Sunday, the order that `kDayNames` relies on.
  return static_cast<int>(chrono::weekday(CalendarDay(*this)).c_encoding());
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    // Splits off a run of one repeated character, so "yyyy-MM" becomes "yyyy", "-" and "MM". For
    // the last run the search finds nothing and the minimum turns that into the remaining size.
    const size_t length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += FormatRun(*this, pattern.front(), length);
    pattern.remove_prefix(length);
  }
  return text;
}

}  // namespace engine
