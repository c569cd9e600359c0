#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MFuncPoint;
class MMapInfo;
class MPointOutInfo;
class MSpriteInfo;

// Keeps the point-out markers of the map and runs their timing. Times are milliseconds, counted from the last frame.
class MMapPoints : public Component {
 public:
  void bindData(MMapInfo& map);
  // The parent of the markers' views.
  Handle<Node> RootPoint() const { return _pointRoot; }

  // A sprite has one marker of a kind: an earlier one ends.
  Ref<MPointOutInfo> addPointOut(PointType type, MSpriteInfo* info, int lastTime, int delay, bool ignoreTime);
  Ref<MPointOutInfo> addPointOut(PointType type, MFuncPoint* point, int lastTime, int delay, bool ignoreTime);
  Ref<MPointOutInfo> addPointOut(PointType type, Vec2 position, int lastTime, int delay, bool ignoreTime);
  void HidePointByType(PointType type);
  void HideOnePoint(PointType type, const Object* data);
  void HideAllPoint();

  void onFrame(int64_t time, int delta);
  void reset();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  template <class Target>
  Ref<MPointOutInfo> Append(PointType type, Target target, int lastTime, int delay, bool ignoreTime);

  Handle<MMapInfo> _data;
  Handle<Node> _pointRoot;
  std::vector<Ref<MPointOutInfo>> _pointList;
  int64_t _frameTime = 0;
};

}  // namespace Tessel
