#pragma once

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"

namespace Tessel {

// The geometry of any grid of a map: the logic grid, a layer or the fog. Sizes are in map pixels.
class IMLayerGrid : public Object {
 public:
  virtual int CellWidth() const = 0;
  virtual int CellHeight() const = 0;
  virtual int RowCount() const = 0;
  virtual int ColCount() const = 0;
  virtual MViewMode ViewMode() const = 0;
  virtual GridIndex getGridIndex(float px, float py) const = 0;
};

}  // namespace Tessel
