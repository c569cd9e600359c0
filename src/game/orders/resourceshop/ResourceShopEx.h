#pragma once

namespace Tessel {

// Queries on the ResourceShop sheet.
// TODO(orders)
class ResourceShopEx {
 public:
  static void InitRes() {}
};

}  // namespace Tessel
