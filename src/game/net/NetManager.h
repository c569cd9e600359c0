#pragma once

#include <cstdint>

namespace Tessel {

// What the game knows about its connection to the server. It also starts and stops the heartbeat.
class NetManager {
 public:
  // The message of a reply that rejects the session.
  static constexpr char InvalidSession[] = "invalid sessionid";
  // The code of a reply that says that the server could keep nothing of the request for now, such as when its disk is
  // full; its message says why, in the player's words.
  static constexpr int NotStoredCode = 507;
  // Seconds without a reply beyond which a lost session is explained as a long break.
  static constexpr int LogOutTime = 180;

  // While the player is asked to reconnect: popups stand still and retries wait.
  static inline bool NetClose = false;
  static inline bool NeedReLogin = false;
  // Retries and failed saves since the heartbeat's last check.
  static inline int NetErrCnt = 0;
  // Server time.
  static inline int64_t LastSuccessStamp = 0;

  // For entering and leaving the world.
  static void StartHeartBeat();
  static void StopHeartBeat();

  // A reply has shown that the server can be reached.
  static void SuccessHttp();
};

}  // namespace Tessel
