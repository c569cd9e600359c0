#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A bomb that was dragged from the HUD. It burns for three seconds and then clears the world's marked targets.
class MapItemBomb : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  bool Isbooming() const { return _isBooming; }
  void SetIsbooming(bool booming);
  // False while it goes off early because its scene is being left.
  bool FlyItem() const { return _flyItem; }

  // Lights the fuse. The bomb itself is never saved.
  void endEditing(bool isCancel) override;
  void DropDown() override;
  bool CheckTipShow(SceneTipType tipType) override;

 private:
  void OnDisPose() override;

  void WaitForBomb();

  bool _isBooming = false;
  bool _flyItem = true;
};

}  // namespace Tessel
