#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MEditorObject;
class MMapInfo;

// The footprint grid under an object that is being placed.
// TODO(map/view): declared only as far as the map model calls it.
class MEditorDisplay : public DisplayComponent {
 public:
  void bindData(MEditorObject& /*editor*/, MMapInfo* /*map*/) {}
  void SetItemState(bool /*isNew*/) {}
  void show() {}
  void hide(Action /*callback*/) {}

  bool ForceCheck = false;
};

}  // namespace Tessel
