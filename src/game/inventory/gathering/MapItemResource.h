#pragma once

#include "game/inventory/gathering/DropResult.h"
#include "game/mapitems/MapItemBase.h"
#include "game/staticdata/MapResourceType.h"

namespace Tessel {

class MapResource;

// An item made from a MapResource row.
// TODO(inventory)
class MapItemResource : public MapItemBase {
 public:
  using MapItemBase::MapItemBase;
  Ref<MapResource> MapResourceData() const { return nullptr; }
  int SubType() const { return 0; }
  int FirstDropID() const { return 0; }
  int LastCollectDur() const { return 0; }
  virtual bool CalculateDrop() { return false; }
  virtual void ShowDisapperAnim() {}
  bool IsCollecting = false;
  std::optional<std::vector<DropItem>> _baseDropList;
  int _stateTime = 0;
  MapResourceType ResourceType() const { return MapResourceType::Normal; }
};

}  // namespace Tessel
