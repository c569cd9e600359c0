#pragma once

#include <map>

#include "game/Prelude.h"

namespace Tessel {

class ResourceShop;

// The type column of ResourceShop.
enum class ResourceShopType : uint8_t { Phy = 1, Bomb = 2, Worker = 3 };

// The offers of the resource shop by type, in sheet order.
class ResourceShopEx {
 public:
  static void InitRes();
  static std::vector<Ref<ResourceShop>> GetResListByType(uint8_t type) { return ValueOr(_resDic, type); }

 private:
  static inline std::map<uint8_t, std::vector<Ref<ResourceShop>>> _resDic;
};

}  // namespace Tessel
