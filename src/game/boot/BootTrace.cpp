/*
 * Times boot steps against one shared stamp, which each call moves on.
 */
#include "game/boot/BootTrace.h"

#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"

namespace Tessel {

void TraceBootStep(const std::string& bievent, BiParams params) {
  const int64_t since = std::exchange(GameManager::Bi_DurationStamp, VirtualTime::CurTime);
  // 1500 milliseconds become 1.5; a "duration" from the caller is overwritten.
  params["duration"] = static_cast<float>(VirtualTime::CurTime - since) * 0.001f;
  BI::Instance().TraceEvent(bievent, params);
}

}  // namespace Tessel
