#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/missions/tutorial/NewHandInfo.h"
#include "game/world/map/BombTargets.h"

namespace Tessel {

class Bomb;
class MapItemNormalResource;

// A bomb that lies on the map. Once the fog has left it, it marks the resources that it would clear and shows its
// price.
class MapItemResBomb : public MapItemBuilding {
 public:
  // The tutorial step that gives the first one away.
  static constexpr int kTutorialStep = NewHandID::MAPBOMB;

  using MapItemBuilding::MapItemBuilding;

  // Lights the fuse if the player can pay. The price is taken when it goes off.
  void onBomb();
  void AfterBomb(bool success, int totalPhy, bool fly, const std::vector<Ref<MapItemNormalResource>>& mnrList);
  bool Isbooming() const { return _isBooming; }
  int CostType() const;
  int CostNum() const;

  bool SetState(MapItemState state) override;
  bool CheckTipShow(SceneTipType tipType) override;
  void AfterImportData() override;

 private:
  Ref<IMapItemEvent> _initEvent() override;
  void OnDisPose() override;
  bool FogChangeNotify() const override { return true; }
  void OnFogStageChange(MSpriteState state) override;

  void ReFreshBombUI();
  void HandlerSelectEffect(bool show) const;
  void LightFuse();
  void SelectAllResByBombs();
  void WaitForBomb();

  BombTargets _selectDict;
  Ref<Bomb> _connectBomb;
  bool _isBooming = false;
  int _costID = 0;
  int _costNum = 0;
};

}  // namespace Tessel
