#pragma once

#include "game/framework/containers/XSingleton.h"

namespace Tessel {

// The entry point of the candy jar.
// TODO(events)
class CandyManager : public XSingleton<CandyManager> {
 public:
  void OpenCandy() {}
};

}  // namespace Tessel
