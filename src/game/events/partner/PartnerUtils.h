#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"
#include "game/Prelude.h"
#include "game/framework/gamemanager/GameManager.h"

namespace Tessel {

// The companions' times, which all follow the server's clock.
class PartnerUtils {
 public:
  static int64_t GetFinishTime(int seconds) { return GameManager::ServerTime() + seconds; }
  // Negative once that time has passed.
  static int64_t GetTimeRemaining(int64_t finishTime) { return finishTime - GameManager::ServerTime(); }
  static DateTime GetCurrentDateTime() { return DateTime::Local(GameManager::ServerTime()); }
};

}  // namespace Tessel
