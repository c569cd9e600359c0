#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MSpriteInfo;

// Something on the map that the player can act on.
// TODO(mapitems)
class MapItemBase : public Object {
 public:
  Ref<MSpriteInfo> MsInfo() const { return nullptr; }
  int State() const { return 0; }
  Vec3 TopPos() const { return {}; }

  std::string ExportToJson(bool forceInvild) { return {}; }
};

}  // namespace Tessel
