#pragma once

#include <array>

#include "game/production/tips/ProductionTipItem.h"

namespace Tessel {

class MapItemProduceMachine;

// The tip over a machine with finished products: the six newest, the newest first. A tap on any gathers the newest.
class ProduceProductItemLogic : public ProductionTipItem {
 public:
  // Empty while the machine shows no such tip.
  static Handle<ProduceProductItemLogic> Of(const MapItemProduceMachine& machine);

  void RefreshUI(ISceneTipBinder& binder) override;
  Vec3 FlyStartPos() const;

 private:
  void OnInit() override;
  void ResetPos();
  void OnGatherClick();

  std::array<Handle<Image>, 6> _icons;
  Ref<MapItemProduceMachine> _mp;
};

}  // namespace Tessel
