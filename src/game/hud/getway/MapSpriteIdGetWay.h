#pragma once

#include "game/hud/getway/GetWayBase.h"

namespace Tessel {

// Points at the sprite, or else the function point, with an id.
class MapSpriteIdGetWay : public GetWayBase {
 protected:
  void DoFind() override;
  void DoShow(MSpriteInfo& sprite) const;
  void DoShow(MFuncPoint& point) const;
};

// Points at the sprite whose tag is a number, or else at the function points with that config id.
class MapTagGetWay : public MapSpriteIdGetWay {
  void DoFind() override;
  void DoShowWithPoints(const std::vector<Ref<MFuncPoint>>& points) const;
};

}  // namespace Tessel
