#pragma once

#include "engine/base/Ref.h"

namespace Tessel {

class AbstractStaticData;

// Tells the reader of the static-data file which row class belongs to which sheet.
class IStaticDataFactory {
 public:
  virtual ~IStaticDataFactory() = default;

  // A blank row of the sheet; empty for an unknown sheet id.
  virtual engine::Ref<AbstractStaticData> createStaticData(int datatype) const = 0;
};

}  // namespace Tessel
