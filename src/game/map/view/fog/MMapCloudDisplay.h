#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MCloudInfo;

// The picture of one fog cell.
// TODO(map/view): declared only as far as the map model calls it.
class MMapCloudDisplay : public DisplayComponent {
 public:
  void bindData(MCloudInfo& /*cell*/) {}
  void OnSetInVisibleNotify(Action /*call*/) {}
  void WillBeOpen() {}
};

}  // namespace Tessel
