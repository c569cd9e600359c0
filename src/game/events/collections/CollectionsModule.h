#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The collections.
// TODO(events)
class CollectionsModule : public BaseGameModule {
 public:
  CollectionsModule() { _moduleId = GameModule::Collections; }

  void InitCollectionsData() {}

  bool HasExchangeItem() const { return false; }
  void NextHint() {}
};

}  // namespace Tessel
