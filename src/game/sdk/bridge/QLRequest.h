#pragma once

#include "engine/base/Task.h"
#include "game/sdk/wrapper/QLRecords.h"

namespace Tessel {

// Requests to the account service, for the hosts that have no native SDK to make them.
class QLRequest {
 public:
  // A session, or else the AccountErrorCode that says why there is none.
  struct SignIn {
    Ref<QLSession> session;
    int errorCode = 0;
    // Why the account server could keep nothing of the sign-in, such as a full disk, in its own words.
    std::string notStoredReason;
    // It can keep nothing more until it starts again, whatever is done meanwhile.
    bool isUntilRestart = false;
  };

  // The same device always gets the same account.
  static Task<SignIn> SignInAsGuest();
};

}  // namespace Tessel
