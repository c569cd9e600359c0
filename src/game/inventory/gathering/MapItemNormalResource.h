#pragma once

#include "game/inventory/gathering/MapItemResource.h"

namespace Tessel {

// A resource that the player clears.
// TODO(inventory)
class MapItemNormalResource : public MapItemResource {
 public:
  using MapItemResource::MapItemResource;
  static inline Handle<MapItemNormalResource> CurSelectResource;
  void Collect() {}
  bool TransactionOver() const { return false; }
  void SetTransactionOver(bool over) {}
  void SetCollectAnimOver(bool over) {}
  void ResetCollectState() {}
  void RefreshPhyUI() {}
};

}  // namespace Tessel
