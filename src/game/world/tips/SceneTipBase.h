#pragma once

#include "game/Prelude.h"

namespace Tessel {

class BaseUIItem;
class ISceneTipBinder;

// One tip over a map item.
// TODO(world)
class SceneTipBase : public Object {
 public:
  Ref<ISceneTipBinder> Binder() const { return nullptr; }
  Handle<BaseUIItem> TipUI() const { return nullptr; }
  void setPosDirty() {}
};

}  // namespace Tessel
