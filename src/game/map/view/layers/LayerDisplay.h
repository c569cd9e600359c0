#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MLayerInfo;

// What the views of all kinds of layer share.
class LayerDisplay : public DisplayComponent {
 public:
  void bindData(MLayerInfo& layer);
  void updatePos() override;
  void disposeView() override { GetNode().DestroyNow(); }

 protected:
  // Updates the view of every sprite in the draw list, after building those that are missing.
  void ShowSprites();

  Handle<MLayerInfo> _data;
};

}  // namespace Tessel
