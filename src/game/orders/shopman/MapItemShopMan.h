#pragma once

#include "game/map/model/GridIndex.h"
#include "game/mapitems/characters/MapItemNpc.h"

namespace Tessel {

class MapItemDataShopMan;
class MapShopManInfo;

// The travelling shop keeper, whose offers are the recipes of the scene's group: those with a time are open that long
// from the first visit, and the one without materials is the award for having done the rest. After giving it, the
// keeper waits a moment, walks off and fades away for good.
class MapItemShopMan : public MapItemNpc {
 public:
  explicit MapItemShopMan(int id);

  // Opens the offers; the first visit starts the special one's time.
  void InitShopItem();
  // The panel sorts these.
  std::vector<Ref<MapShopManInfo>>& TempNormalItemList() { return _normalItemList; }
  Ref<MapShopManInfo> SpecialItem() const { return _specialItem; }
  Ref<MapShopManInfo> AwardItem() const { return _awardItem; }

  bool CanDraw() const;
  // Also saves the keeper as gone.
  void DrawAward();

  void RefreshPaoPao() { RefreshTip(SceneTipType::ShopMan); }
  bool CheckTipShow(SceneTipType tipType) override;
  bool CanOperate() const override { return true; }
  bool SetState(MapItemState state) override;
  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;

 private:
  void OnInitData() override;
  void OnInit() override;
  Ref<IMapItemEvent> _initEvent() override;
  bool FogChangeNotify() const override { return true; }
  void OnFogStageChange(MSpriteState state) override;

  void AddOffer(int index);
  bool IsLeaving() const;
  void Leave();
  std::optional<GridIndex> checkTargetPt() const;
  void Disappear();

  std::vector<Ref<MapShopManInfo>> _normalItemList;
  Ref<MapShopManInfo> _specialItem;
  Ref<MapShopManInfo> _awardItem;
  // Milliseconds left of the present step of leaving.
  int disapeartime = 0;
  Ref<MapItemDataShopMan> _shopManData;
};

}  // namespace Tessel
