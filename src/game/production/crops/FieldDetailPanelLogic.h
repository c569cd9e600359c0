#pragma once

#include "game/production/tips/SpeedUpTipItem.h"

namespace Tessel {

class MapItemPlant;

// The tip of a growing field.
class FieldDetailPanelLogic : public SpeedUpTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;

 private:
  void OnUpdate() override;
  void OnManureSpeedClick() override;
  void OnDiamondSpeedClick() override;
  void ShowLeftTime() const;

  Ref<MapItemPlant> _mp;
};

}  // namespace Tessel
