/*
 * Shows the chosen offer when a trigger point is raised. StartTriggerPoint needs a chosen offer
 * and no cool-down, looks the point up in its own copy of the valid ones, has the manager show the
 * offer and then notes the point for analytics. Init must come first, as the copy is empty until
 * then.
 */
#include "game/shop/discountpro/DiscountProTrigger.h"

#include <array>

#include "game/framework/log/Debug.h"
#include "game/shop/discountpro/DiscountProInfo.h"
#include "game/shop/discountpro/DiscountProManager.h"

namespace Tessel {
namespace {

// Indexed by the value of DiscountProTriggerType, so names and enumerators must keep the same
// order.
constexpr std::array kTriggerNames = {"None", "LevelUp", "OpenMap", "ChangeMap", "CloseResShop", "Login", "CloseBank"};

void UpdateTriggerPointIndex(const DiscountProPointVO& point) {
  DiscountBIVO& analytics = DiscountProManager::Info().BIVO;
  // The start is set only while it is zero, the last each time: points 4 and then 6 give start 4
  // and last 6.
  if (analytics.startTriggerPointIndex == 0) analytics.startTriggerPointIndex = point.id;
  analytics.lastTriggerPointIndex = point.id;
  analytics.SetCurrentUI(/*fromDiscount=*/true);
}

}  // namespace

void DiscountProTrigger::Init() {
  InitLoop();
}

void DiscountProTrigger::InitLoop() {
  if (_loopDict.empty()) _loopDict = ValidPoints(DiscountProManager::Info().triggerPointDict);
}

void DiscountProTrigger::StartTriggerPoint(DiscountProTriggerType type) {
  const DiscountProInfo& info = DiscountProManager::Info();
  if (info.RuntimeVO.currentId < 1 || info.GetCDRemaining() > 0) return;

  if (!_loopDict.contains(type)) {
    Debug::LogError(Format("can not found index:{0}", kTriggerNames.at(static_cast<size_t>(type))));
    return;
  }

  DiscountProPointVO& point = _loopDict.at(type);
  // The exchange spends a point that does not loop: its first call finds canOpen true and sets it
  // to false, which stops the next.
  if (!point.loop && !std::exchange(point.canOpen, false)) return;

  DiscountProManager::Instance().ShowDiscountByTrigger();
  UpdateTriggerPointIndex(point);
}

void DiscountProTrigger::SetAllPackageLoop() {
  for (auto& [type, point] : _loopDict) point.loop = true;
}

}  // namespace Tessel
