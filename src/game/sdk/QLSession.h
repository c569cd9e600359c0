#pragma once

#include "game/Prelude.h"

namespace Tessel {

// A session with the account service.
// TODO(sdk)
class QLSession : public Object {
 public:
  std::string Lkid() const { return {}; }
  std::string SessionKey() const { return {}; }
};

}  // namespace Tessel
