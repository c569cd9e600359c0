#pragma once

#include "game/Prelude.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MSpriteInfo;
class MLayerInfo;
class MFuncPoint;
class MDecoEffect;
class MMapPoints;

// The root view of the loaded map.
// TODO(map/view): declared only as far as the map model calls it.
class MMapView : public DisplayComponent {
 public:
  MMapView() { MapHelper::setCurrentMap(this); }

  virtual void loadMapData(MMapInfo& data) { _data = &data; }
  void DisposeData() {}
  Ref<MMapInfo> Data() const { return _data; }
  Handle<MMapPoints> MapPoints() const { return nullptr; }
  Handle<MDecoEffect> DecoEffect() const { return nullptr; }
  void RegNotifyUnlock(Callback<void(MFuncPoint&)> listener) {}
  void setCurrentLayer(int index) {}
  Ref<MLayerInfo> CurrentLayer() const { return nullptr; }
  void onFrame(int time, int delta) {}
  void SetCloudONOff() {}
  void SetMapHalf(bool half) {}
  void UpdatePointLightView(int row, int col, float value) {}
  void addPointOut(PointType type, MSpriteInfo* target, int lastTime, int delay, bool ignoreTime) {}
  void HideOnePoint(PointType type, const Object* target = nullptr) {}

 private:
  Ref<MMapInfo> _data;
};

}  // namespace Tessel
