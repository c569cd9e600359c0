#pragma once

#include "game/framework/containers/XSingleton.h"

namespace engine {
class Text;
}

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
  void InitCandy(const Handle<Text>& fullTxt, const Handle<Text>& phyTxt, const Handle<Text>& timerTxt) {}
  void Open() {}
};

}  // namespace Tessel
