#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapItemNormalResource;
class TransactionBase;

// What a transaction says of one resource that loses durability, whether by hand or by a bomb.
struct ResourceClearing {
  bool IsComplete() const;
  // Whether the resource's row names something to take its place.
  bool HasSuccessor() const;

  void AddConditions(TransactionBase& transaction) const;
  // Also puts the successor's record into the scene's progress.
  void AddUnits(TransactionBase& transaction) const;

  Ref<MapItemNormalResource> resource;
  int cleared = 0;
  // The sprite id reserved for the successor.
  int newUID = 0;
};

}  // namespace Tessel
