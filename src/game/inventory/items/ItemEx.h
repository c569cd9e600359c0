#pragma once

namespace Tessel {

// Queries on the Item sheet.
// TODO(inventory)
class ItemEx {
 public:
  static void InitStaticData() {}
};

}  // namespace Tessel
