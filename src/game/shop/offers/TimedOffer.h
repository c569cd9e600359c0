#pragma once

#include "game/Prelude.h"

namespace Tessel {

// What the discount offers and the advanced offers have in common: a title, a character and a countdown.
struct TimedOffer : Object {
  TimedOffer() = default;
  // Takes a row of either offer sheet.
  template <class Row>
  explicit TimedOffer(const Row& row)
      : id(row.getId()), title(TitleText(row.getTitle())), duration(row.getDuration()), npcImg(row.getNpcImg()) {}

  // Starts the countdown, unless it runs already.
  void UpdateFinishTime();
  // Seconds: the whole duration while there is no countdown, and never below 0.
  virtual int GetTimeRemaining();
  std::string RemainingTimeStr();

  int id = 0;
  std::string title;
  int duration = 0;
  std::string npcImg;
  // Server time; 0 while there is no countdown.
  int64_t finishTime = 0;

 private:
  // Resolved once, when the offers are built.
  static std::string TitleText(int textKey);
};

// The offers' view of the server's clock, in Unix seconds.
class DiscountUtils {
 public:
  static int64_t GetCurrentTime();
  static int64_t GetFinishTime(int seconds) { return GetCurrentTime() + seconds; }
  // 0 once it has passed.
  static int GetTimeRemaining(int64_t finishTime);
  // By the device's calendar, as "yyyy-MM-dd".
  static std::string GetShowTimeDate(int64_t time);
  static std::string GetTodayDate() { return GetShowTimeDate(GetCurrentTime()); }
  static bool ShowTimeIsToday(int64_t time);
  // 0 past the end, as the sheets leave out what is 0.
  template <class Number>
  static Number GetValueByIndex(size_t index, const std::vector<Number>& values) {
    return index < values.size() ? values[index] : Number{};
  }
};

std::string JoinIds(const std::vector<int>& ids, std::string_view separator);

}  // namespace Tessel
