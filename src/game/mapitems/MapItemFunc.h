#pragma once

#include "game/mapitems/MapItemBase.h"
#include "game/staticdata/MapBuildingType.h"

namespace Tessel {

class MapBuilding;
class MapItemDataBuilding;
class MapTask;
class Market;

// An item made from a MapBuilding row, with the one timer that such an item may run.
class MapItemFunc : public MapItemBase {
 public:
  explicit MapItemFunc(int id);

  Ref<MapBuilding> MapBuildingData() const { return _mapBuildingData; }
  // The funcType column as it stands, and without its group part.
  MapBuildingType BuildingType() const;
  MapBuildingType FuncType() const;
  std::string Name() const;
  Ref<Market> MarketData() const;

  // The first stage of a building that is repaired in stages; any other is its own source.
  Ref<MapBuilding> SourceBuildingData() const;
  int SourceBuildingID() const;
  int CurStage() const;
  int TotalStage() const;

  virtual bool CanMove() const;
  virtual bool CanStorage() const;
  virtual bool CanSell() const;
  virtual int SellPrice() const;
  virtual bool CanRotate() const;

  void SetOriginPos(int row, int col);
  // The tutorial hides or shows the map's decoration.
  virtual void OnNewHandHide() {}
  virtual void OnNewHandShow() {}
  virtual void OnProductChange();

  std::string SaveKey() const override;
  bool CanOperate() const override;
  void ShowForbiddenHint() override;

  // Sends an analytics event with the pairs whose key is not empty. `source` is a note for the reader and is not sent.
  static void traceLog(const std::string& bievent, const std::string& bikey1, int value1, const std::string& bikey2,
                       int value2, std::string_view source = {});

 protected:
  void OnInitData() override;
  void OnDisPose() override;
  Ref<IMapItemEvent> _initEvent() override;

  // Ends the running timer and puts a fresh one, not yet queued, in its place.
  void ResetTask();
  // These replace the timer and queue it: for milliseconds of frame time, or until a second of server time.
  void RunAfter(int delay, Action callback);
  void RunAt(int64_t stamp, Action callback);

  Ref<MapTask> _mapTask;
  Ref<MapItemDataBuilding> _buildingData;
  Ref<MapBuilding> _mapBuildingData;

 private:
  // 0 without a Market row.
  int MarketUnlockLevel() const;

  mutable Ref<Market> _marketData;
  mutable Ref<MapBuilding> _sourceBuildingData;
};

}  // namespace Tessel
