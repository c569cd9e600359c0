#pragma once

#include "game/Prelude.h"

namespace Tessel {

class SuperItem;

// A recipe with its materials and products.
// TODO(production)
class RecipePlus : public Object {
 public:
  int ProductID() const { return 0; }
  std::string SpeedUpIcon() const { return {}; }
  int UnlockLv() const { return 0; }
  Ref<SuperItem> GetProduct(int index) const { return nullptr; }
  Ref<SuperItem> GetMaterial(int index) const { return nullptr; }

  int ID() const { return 0; }
  int TotalTime() const { return 0; }
};

}  // namespace Tessel
