#pragma once

#include "game/Prelude.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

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

 private:
  Ref<MMapInfo> _data;
};

}  // namespace Tessel
