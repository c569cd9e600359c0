#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"
#include "game/map/model/layers/MLayerGrid.h"

namespace Tessel {

class MCloudInfo;
class MFuncPoint;

// The fog of a map: one cloud over each walkable logic block. It times the clouds' changes, hides the objects beneath
// them and unlocks the trigger points that an opening uncovers. The map view keeps one for all its maps.
class MLayerCloud : public MLayerGrid {
 public:
  using MFuncPointUnLockNotify = Callback<void(MFuncPoint& point)>;

  explicit MLayerCloud(MMapInfo* mapData);
  // The fog layer made last.
  static Handle<MLayerCloud> GetIns();

  void BindData(MMapInfo* mapData);
  void RegUnlockPointFunc(MFuncPointUnLockNotify func) { _unlockNotify = std::move(func); }
  const DisplayLink& Display() const { return _display; }
  void bindDisplay(MDisplay* display) { _display = display; }

  void initCloudInfo();
  void dispose();
  void onFrame(int64_t time, int delta);

  // Called for each block whose access changed.
  void updateCloudView(int browidx, int bcolidx);
  void UpdateAllObjectsUnderCloud();
  void UpdateObjectsUnderCloud(MCloudInfo& cloudInfo);

  void beginBrowseCloud() { _cloudCursor = 0; }
  bool browseCloud(Ref<MCloudInfo>& cloudinfo);
  // Takes a logic cell.
  Ref<MCloudInfo> GetFogGridData(int rowidx, int colidx) const;
  // These take a fog cell.
  FogGridType GetFogGridType(int rowidx, int colidx) const;
  bool IsFog(int rowidx, int colidx) const { return GetFogGridType(rowidx, colidx) > FogGridType::Opened; }

  // A cloud waits here until its deadline.
  void ScheduleOpening(MCloudInfo& cloud);
  void ScheduleChange(MCloudInfo& cloud);

 private:
  Ref<MCloudInfo> CloudAt(int row, int col) const;
  void DisposeClouds();
  void UnlockTriggersUnder(const MCloudInfo& cloud) const;

  std::unordered_map<int, Ref<MCloudInfo>> _allCloudMap;
  std::vector<Ref<MCloudInfo>> _allCloudList;
  int _cloudCursor = 0;
  std::vector<Ref<MCloudInfo>> _delayDispearClouds;
  std::vector<Ref<MCloudInfo>> _delayChangeClouds;
  MFuncPointUnLockNotify _unlockNotify;
  DisplayLink _display;
};

}  // namespace Tessel
