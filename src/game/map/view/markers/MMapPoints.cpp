/*
 * Creates point-out markers, tells them to end and drops them once they are done. The
 * `addPointOut` overloads share `Append`, which turns relative times into absolute ones; `onFrame`
 * passes the current time to the markers and removes those whose `Tigger` returns true.
 */
#include "game/map/view/markers/MMapPoints.h"

#include "engine/scene/Node.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/points/MPointOutInfo.h"

namespace Tessel {

void MMapPoints::OnCreate() {
  _pointRoot = Node::Create("point_root", &GetNode());
}

void MMapPoints::OnDestroy() {
  // Disposes the markers while the parent of their views still exists.
  reset();
  if (_pointRoot) _pointRoot->DestroyNow();
}

void MMapPoints::bindData(MMapInfo& map) {
  _data = &map;
}

template <class Target>
Ref<MPointOutInfo> MMapPoints::Append(PointType type, Target target, int lastTime, int delay, bool ignoreTime) {
  auto marker = MakeRef<MPointOutInfo>();
  // With the last frame at 10000, a `lastTime` of 3000 is passed on as 13000. Before the first
  // frame the base is 0.
  marker->bindData(target, type, lastTime + _frameTime, delay + _frameTime, ignoreTime);
  _pointList.push_back(marker);
  return marker;
}

Ref<MPointOutInfo> MMapPoints::addPointOut(PointType type, MSpriteInfo* info, int lastTime, int delay,
                                           bool ignoreTime) {
  const auto isSame = [&](const Ref<MPointOutInfo>& marker) { return marker->Ptype() == type && marker->IsSame(info); };
  if (const auto earlier = std::ranges::find_if(_pointList, isSame); earlier != _pointList.end()) {
    (*earlier)->ImEndTime(type);
  }
  return Append(type, info, lastTime, delay, ignoreTime);
}

// Unlike with a sprite, an earlier marker of the same kind is left alone.
Ref<MPointOutInfo> MMapPoints::addPointOut(PointType type, MFuncPoint* point, int lastTime, int delay,
                                           bool ignoreTime) {
  return Append(type, point, lastTime, delay, ignoreTime);
}

Ref<MPointOutInfo> MMapPoints::addPointOut(PointType type, Vec2 position, int lastTime, int delay, bool ignoreTime) {
  return Append(type, position, lastTime, delay, ignoreTime);
}

void MMapPoints::HidePointByType(PointType type) {
  // Loops over a copy, so the loop stays valid even if ending a marker changes the list.
  for (const auto& marker : std::vector(_pointList)) marker->ImEndTime(type);
}

void MMapPoints::HideOnePoint(PointType type, const Object* data) {
  for (const auto& marker : std::vector(_pointList)) marker->ImEndTime(type, data);
}

void MMapPoints::HideAllPoint() {
  for (const auto& marker : std::vector(_pointList)) marker->ImEndTime(marker->Ptype());
}

void MMapPoints::onFrame(int64_t time, int) {
  if (!_pointRoot) return;

  _frameTime = time;
  // Runs from the end, so a removal does not shift the markers still to come. It removes by value,
  // as the index may be stale if `Tigger` changed the list.
  for (int i = Count(_pointList) - 1; i >= 0; --i) {
    const Ref<MPointOutInfo> marker = ElementOr(_pointList, i);
    if (marker && marker->Tigger(time)) RemoveFirst(_pointList, marker);
  }
}

void MMapPoints::reset() {
  // Empties the list before disposing, so code run by `dispose` finds no markers in it.
  for (const auto& marker : std::exchange(_pointList, {})) marker->dispose();
  _data = nullptr;
  _frameTime = 0;
}

}  // namespace Tessel
