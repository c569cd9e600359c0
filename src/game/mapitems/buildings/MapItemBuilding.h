#pragma once

#include "game/mapitems/MapItemFunc.h"

namespace Tessel {

// A function item that can be moved on the map.
class MapItemBuilding : public MapItemFunc {
 public:
  using MapItemFunc::MapItemFunc;

  // It is about to be moved, or has just been placed.
  virtual void prepareEditing() {}
  // Saves the new cell, unless the move was cancelled.
  virtual void endEditing(bool isCancel);
  // The moved building has come to rest.
  virtual void asyncEndEditing();
  virtual void DropDown();

  // From its creature behaviour.
  virtual void OnAITelport() {}
  virtual void OnAIMoving() {}

  // The jelly bounce, unless the building is being moved.
  void Bounce() const;
  static void Bounce(const MSpriteInfo& sprite);

 protected:
  Ref<IMapItemEvent> _initEvent() override;

  // Adds an item with the building's tag on its cell, leaving the save to the caller. A sprite id below 1 takes a new
  // one. Empty for a type that is neither a resource nor a building.
  Ref<MapItemBase> AddSuccessor(MSpriteType type, int staticId, int spriteId, int16_t propertyIndex) const;
};

}  // namespace Tessel
