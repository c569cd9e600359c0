#pragma once

#include "game/Prelude.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {

// What a tip needs of the item that it floats over.
class ISceneTipBinder : public Object {
 public:
  virtual int BinderUID() const = 0;
  // The item's lower and upper anchors, in the map's world space.
  virtual Vec3 MinPos() const = 0;
  virtual Vec3 MaxPos() const = 0;
  virtual bool GetTipShow(SceneTipType tipType) = 0;
};

}  // namespace Tessel
