#pragma once

#include <array>
#include <optional>

#include "game/Prelude.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace Tessel {

// The texts of times and amounts that the player reads most often, random picks and the spreading of drops.
// Durations are in seconds, stamps in Unix seconds.
class ComUtils {
 public:
  static constexpr float PI = 3.1415927f;
  static constexpr float DEG2RAD = 0.017453292f;
  static constexpr float RAD2DEG = 57.295776f;
  static constexpr float SHORT2RAD = 9.5875264e-05f;
  static constexpr float RAD2SHORT = 10430.219f;
  static constexpr float BYTE2RAD = 0.024639944f;
  static constexpr float RAD2BYTE = 40.584511f;

  // The general countdown: the two largest units, or the seconds alone.
  static std::string SecondsToString(int seconds);
  // Hours, minutes and seconds, each only when it is not 0. Days are not shown.
  static std::string StampToString(int stampTime, bool hasGap);
  static std::string StampToStringProduceTip(int stampTime) { return StampToString(stampTime, /*hasGap=*/false); }
  // "01:02:05". hideHour drops an hour of 0, hideZero the first number's leading zero.
  static std::string StampToStringFormat(int timer, bool hideHour, bool hideZero);
  // "01:01:01", "59:59" below an hour, and "00:00:00" when the time is up.
  static std::string StampToStringConvert(int stampTime);
  static std::string GetTimeStrWithZero(int stamp);
  static std::string StampToStringOverDay(int stampTime);
  static std::string StampToStringProduce(int stampTime, bool hideZero);

  // The device's UTC time in seconds, or in milliseconds.
  static int64_t GetTimeStamp(bool inSeconds);
  // A stamp's age by the server's time, in its largest unit; empty beyond 30 days.
  static std::string GetTimeSpan(int64_t mailTime);
  // The long date and the long time in UTC.
  static std::string Stamp2Str(int64_t stamp);
  static std::string StampToStringFormatSecond(int64_t stamp) { return Stamp2Str(stamp); }
  // The local date as "2024.01.31".
  static std::string StampToStringFormatDay(int64_t stamp);
  static int64_t GetZeroTimeByStamp(int64_t stamp);

  // Amounts cut down to thousands ("K"), millions ("M") or thousand millions ("G"); "0" below 1.
  static std::string niceValue(int srcvalue, bool useM);
  static std::string niceValue_Diamond(int srcvalue, bool useM);
  static std::string niceValue_Gold(int srcvalue);
  // A blank before every full group of three digits, the first too: "12 345", " 123".
  static std::string GetSplitFormat(int v);

  // Up to `cnt` distinct elements in the order drawn; the attempts are limited, so there may be fewer. Asking for all
  // keeps their order. Nothing, with an error logged, when `cnt` is below 1 or above their number.
  template <class T>
  static std::optional<std::vector<T>> RandomByListAndCnt(const std::vector<T>& targetArr, int cnt) {
    const std::optional<std::vector<int>> indexes = PickIndexes(Count(targetArr), cnt);
    if (!indexes) return std::nullopt;

    std::vector<T> picks;
    for (const int index : *indexes) picks.push_back(targetArr[index]);
    return picks;
  }
  // 0 to 0.999.
  static float Rand();

  // How many of a resource's drops each of its durability points yields.
  static std::vector<int> GetDropArr(int totalPhy, int totalDrop);
  // The drops for spending `usePhy` of the `leftPhy` points that remain. All steps together earn `totalDrop`.
  static int CaculateDropRealCnt(int usePhy, int leftPhy, int totalPhy, int totalDrop);

  // The first touch on the screen; zero without one.
  static Vec2 CurPressPos();
  static bool CurMouseDown();

  // Saves what the camera sees as "ScreenShot.png" in the persistent folder.
  static Ref<Texture> CaptureScreen(Camera& camera, Rect rect);
  static void CaptureScreen(Rect rect, const std::string& dir, const std::string& name);

  // Red in the top byte.
  static uint32_t RgbaColor(float r, float g, float b, float a);
  static float FastApproxDistance(float p1x, float p1y, float p2x, float p2y);
  static int RadToShort(float direction) { return ToInt(direction * RAD2SHORT); }
  static float ShortToRad(int n) { return static_cast<float>(n) * SHORT2RAD; }
  static int RadToByte(float direction) { return ToInt(direction * RAD2BYTE); }
  static float ByteToRad(int n) { return static_cast<float>(n) * BYTE2RAD; }
  // For the entry `num`, counted from 1: its line, its place in the line, and the line before.
  static std::array<int, 3> GetLineAndRowByNum(int num, int rowCnt);

 private:
  static std::optional<std::vector<int>> PickIndexes(int count, int wanted);
};

}  // namespace Tessel
