#pragma once

#include "engine/base/Task.h"
#include "game/hud/getway/GetWayBase.h"

namespace Tessel {

// Lays a trail of markers along one of the map's paths, as far as it lies under fog.
class ShowWayGetWay : public GetWayBase {
 public:
  // The cells from corner to corner. A corner between two legs comes twice.
  static std::vector<GridIndex> GetAllPoints(const std::vector<GridIndex>& corners);
  // Diagonally until a row or column matches, then straight on. Both ends are included.
  static std::vector<GridIndex> Get2PointLine(GridIndex start, GridIndex end);

 private:
  void DoFind() override;
  static Task<> DelayShowPoint(std::vector<GridIndex> cells);

  Handle<Routine> _routine;
};

}  // namespace Tessel
