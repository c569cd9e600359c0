#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A store of animal food. Its durability is the portions left.
class MapItemFeeder : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  // Takes one portion. False when there is none.
  virtual bool Consume();

 private:
  Ref<IMapItemEvent> _initEvent() override;
};

}  // namespace Tessel
