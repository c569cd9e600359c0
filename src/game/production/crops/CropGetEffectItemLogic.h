#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class MapItemPlant;

// A flourish at the foot of a harvested field, which hides itself after a second.
class CropGetEffectItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const MapItemPlant& plant);

 private:
  void OnUpdate() override;

  // Real time, in seconds.
  float _closeTime = 0;
};

}  // namespace Tessel
