#pragma once

#include "game/staticdata/rows/OfferPackageRow.h"

namespace Tessel {

// A package of a Discount offer.
class DiscountPackage final : public OfferPackageRow<3> {
 public:
  static constexpr int DATA_TYPE = 42;
  int DataType() const override { return DATA_TYPE; }
};

}  // namespace Tessel
