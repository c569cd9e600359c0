#pragma once

namespace Tessel {

// Queries on the Crop sheet.
// TODO(production)
class CropEx {
 public:
  static void InitCropMapObjs() {}
  static std::vector<int> GetAllCropMapObjs() { return {}; }
};

}  // namespace Tessel
