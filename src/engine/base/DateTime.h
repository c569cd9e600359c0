#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and a time of day, as a wall clock shows them: it carries no zone.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static DateTime Utc(int64_t unixSeconds);
  static DateTime Local(int64_t unixSeconds);
  static DateTime Now();
  // Reads "2020-1-5" or "2020-01-05 08:30[:00]", with "-", "/" or "." in the date.
  static std::optional<DateTime> Parse(std::string_view text);

  // Unix seconds, reading this as UTC or as local time.
  int64_t UtcSeconds() const;
  int64_t LocalSeconds() const;

  DateTime Date() const { return {year, month, day}; }
  DateTime AddSeconds(int64_t seconds) const { return Utc(UtcSeconds() + seconds); }
  DateTime AddDays(int64_t days) const;
  // 0 is Sunday.
  int DayOfWeek() const;

  // The pattern knows yyyy, MMMM, MM, M, dddd, dd, d, HH, H, mm and ss; everything else is copied.
  std::string ToString(std::string_view pattern) const;
  std::string ToLongDate() const { return ToString("dddd, dd MMMM yyyy"); }
  std::string ToLongTime() const { return ToString("HH:mm:ss"); }

  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
