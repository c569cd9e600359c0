#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MLayerCloud;

// The parent of the fog's views.
class MMapLayerCloud : public DisplayComponent {
 public:
  void bindData(MLayerCloud& layer);

  // Builds a view for every cloud, so it is called only once.
  void updateView() override;
  void updatePos() override;
  void disposeView() override { GetNode().DestroyNow(); }

 private:
  Handle<MLayerCloud> _data;
};

}  // namespace Tessel
