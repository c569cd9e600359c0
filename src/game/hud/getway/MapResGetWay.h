#pragma once

#include "game/hud/getway/GetWayBase.h"

namespace Tessel {

// Points at the nearest of some resources, or else leads to a scene that has one.
class MapResGetWay : public GetWayBase {
 private:
  struct Candidates {
    Sprites usable;
    Sprites inFog;
    Sprites locked;
  };

  void DoFind() override;
  Candidates FindCandidates() const;
  void DoShow(const Candidates& candidates) const;
  Ref<MSpriteInfo> MarkInFog(Sprites inFog) const;
  Ref<MSpriteInfo> MarkNearest(const Sprites& sprites) const;

  bool FindInScenes(const std::vector<int>& sceneIds) const;
  bool FindAtScene(int sceneId) const;
};

}  // namespace Tessel
