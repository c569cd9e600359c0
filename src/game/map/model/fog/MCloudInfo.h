#pragma once

#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MGridBlock;
class MLayerCloud;

// The fog over one logic block. Its type follows the block at once; its view follows a little later.
class MCloudInfo : public Object {
 public:
  MCloudInfo(int row, int col) : _rowIdx(row), _colIdx(col) {}

  void bindData(MGridBlock* gridblock);
  void bindLayer(MLayerCloud* layer);
  void bindDisplay(MDisplay* display) { _display = display; }
  void dispose();

  int RowIndex() const { return _rowIdx; }
  int ColIndex() const { return _colIdx; }
  // The anchor, in map pixels.
  int LocalX() const { return _gridX; }
  int LocalY() const { return _gridY; }
  FogGridType Fog_type() const { return _fogType; }
  // Whether the pending opening has still to unlock the trigger points beneath.
  bool NeedOpenNotify() const { return _needOpenNotify; }

  // Takes the block's new fog type and returns whether it changed. The callback runs once the change has been shown.
  bool UpdateCloud(Callback<void(MCloudInfo&)> updateComplete);
  bool isDispearTime() const;
  void Disappear();
  void OnChange();
  void OnInVisibleCame();

 private:
  FogGridType _getFogType() const;

  int _rowIdx;
  int _colIdx;
  int _gridX = 0;
  int _gridY = 0;
  Ref<MGridBlock> _gridBlock;
  Handle<MLayerCloud> _layer;
  DisplayLink _display;

  FogGridType _fogType = FogGridType::None;
  float _delayTimeStamp = 0;  // In seconds of real time, so that the fog lifts while the game clock is paused.
  bool _needOpenNotify = false;
  Callback<void(MCloudInfo&)> DispearCallBack;
};

}  // namespace Tessel
