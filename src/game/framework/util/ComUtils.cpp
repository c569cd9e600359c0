/*
 * Draws random indexes, spreads a resource's drops over its durability points and packs a few
 * small calculations. The spread involves no chance, so CaculateDropRealCnt can rebuild the same
 * list on each call and sum the part being spent.
 */
#include "game/framework/util/ComUtils.h"

#include "engine/base/Random.h"
#include "game/framework/log/Debug.h"
#include "game/framework/util/MathUtils.h"

namespace Tessel {
namespace {

// Fewer drops than points: one drop every so many points, and whatever is left on the last.
std::vector<int> SpreadSparsely(int points, int drops) {
  std::vector<int> spread(points);
  if (drops == 0) return spread;

  const int step = RoundToInt(static_cast<float>(points) / static_cast<float>(drops));
  for (int point = step - 1; point < points - 1 && drops > 0; point += step, --drops) spread[point] = 1;
  // Keeps the sum exact whatever the rounding of the step did: 3 drops on 5 points give a step of
  // 2 and the list 0, 1, 0, 1, 1.
  spread.back() = drops;
  return spread;
}

}  // namespace

std::optional<std::vector<int>> ComUtils::PickIndexes(int count, int wanted) {
  if (wanted < 1 || wanted > count) {
    Debug::LogError(wanted < 1 ? "随机的时候，目标个数小于0" : "随机的时候，目标个数大于列表长度");
    return std::nullopt;
  }

  std::vector<int> picks;
  for (int attempt = 0; attempt < 2 * count && Count(picks) < wanted; ++attempt) {
    // Asking for all takes the attempt number as the index, which keeps the order and cannot
    // repeat.
    const int index = wanted == count ? attempt : Random::Shared().Next(count);
    if (!Contains(picks, index)) picks.push_back(index);
  }
  return picks;
}

float ComUtils::Rand() {
  static Random source;
  return static_cast<float>(source.Next(1000)) * 0.001f;
}

std::vector<int> ComUtils::GetDropArr(int totalPhy, int totalDrop) {
  if (totalPhy < 1) return {0};

  totalDrop = std::max(totalDrop, 0);
  std::vector<int> drops = SpreadSparsely(totalPhy, totalDrop % totalPhy);
  // The even share goes on top of the spread remainder: 13 drops on 5 points become 2, 3, 2, 3, 3.
  for (int& count : drops) count += totalDrop / totalPhy;
  return drops;
}

int ComUtils::CaculateDropRealCnt(int usePhy, int leftPhy, int totalPhy, int totalDrop) {
  const std::vector<int> drops = GetDropArr(totalPhy, totalDrop);
  // Points are spent from the front of the list. With 3 of those 5 left, spending 2 covers the
  // third and fourth and earns 5.
  const int spent = totalPhy - leftPhy;
  const int end = std::min(spent + usePhy, Count(drops));

  int earned = 0;
  for (int point = std::max(spent, 0); point < end; ++point) earned += drops[point];
  return earned;
}

uint32_t ComUtils::RgbaColor(float r, float g, float b, float a) {
  uint32_t packed = 0;
  // Earlier channels move up a byte each time, so opaque red (1, 0, 0, 1) packs to 0xFF0000FF.
  for (const float channel : {r, g, b, a}) packed = packed << 8 | static_cast<uint8_t>(ToInt(channel * 255));
  return packed;
}

float ComUtils::FastApproxDistance(float p1x, float p1y, float p2x, float p2y) {
  return MathUtils::fastApproxDistance(p1x, p1y, p2x, p2y);
}

std::array<int, 3> ComUtils::GetLineAndRowByNum(int num, int rowCnt) {
  if (rowCnt < 1) return {};

  const int line = std::max(num - 1, 0) / rowCnt;
  return {line, num % rowCnt, std::max(line - 1, 0)};
}

}  // namespace Tessel
