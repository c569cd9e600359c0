#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// On any node, it records that the application is quitting.
class AppStatus : public Component {
 public:
  static bool IsAppQuit() { return _isAppQuit; }

 private:
  void OnQuit() override { _isAppQuit = true; }

  static inline bool _isAppQuit = false;
};

}  // namespace Tessel
