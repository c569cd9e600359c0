#pragma once

#include "game/hud/getway/GetWayBase.h"

namespace Tessel {

// Opens the market at the first of some buildings that it sells.
class MapBuyGetWay : public GetWayBase {
 protected:
  void DoFind() override;
  // 0 when it sells none of them.
  int FirstInMarket() const;
  // Tells the player when it is not.
  static bool CheckMarketIsOpen();
  void OpenMarketAt(int buildingId) const;
};

// Points at the nearest of some buildings, or at its ruin. Without one it leads to the market, or home.
class MapBuildingGetWay : public MapBuyGetWay {
 public:
  // The nearest match of the last request outside the fog, or 0.
  int FirstSpriteID() const;

 protected:
  virtual void OnShowPoint(MSpriteInfo& target) const { PointAtBuilding(target); }

 private:
  struct Candidates {
    void Add(const Ref<MSpriteInfo>& sprite);

    Sprites clear;
    Sprites inFog;
  };

  void DoFind() override;
  Candidates FindCandidates() const;
  void DoShow(const Candidates& candidates) const;
  void FindElsewhere() const;
};

// Lights a character.
class MapNPCGetWay : public MapBuildingGetWay {
  void OnShowPoint(MSpriteInfo& target) const override { ReplacePoint(PointType::OnlyLight, target, 0); }
};

}  // namespace Tessel
