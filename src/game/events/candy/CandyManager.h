#pragma once

#include "game/framework/containers/XSingleton.h"

namespace Tessel {

// The entry point of the candy jar.
// TODO(events)
class CandyManager : public XSingleton<CandyManager> {
 public:
  void OpenCandy() {}
  bool EntranceBtnVisible() const { return false; }
  bool IsEnough() const { return false; }
  bool LimitCountAvailable() const { return false; }
  int DropItemId() const { return 0; }
  void UpdateConsumePhy(int phy) {}
};

}  // namespace Tessel
