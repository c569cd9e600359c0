#pragma once

namespace Tessel {

// The developer panel's commands and switches.
// TODO(debug)
class GMFuncClass {
 public:
  static inline bool NoUIMode = false;
};

}  // namespace Tessel
