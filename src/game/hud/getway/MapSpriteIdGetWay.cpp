/*
 * Shows a target that is named by an id or a tag. Either lookup tries sprites before function
 * points, and DoShow marks the hit, moves the camera if the request asks for it and reports
 * success. A tag can also match several points, which DoShowWithPoints handles.
 */
#include "game/hud/getway/MapSpriteIdGetWay.h"

#include <algorithm>

#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/world/GameWorld.h"

namespace Tessel {

void MapSpriteIdGetWay::DoFind() {
  if (const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(_data.targetId)) return DoShow(*sprite);
  if (const Ref<MFuncPoint> point = MapHelper::CurMapData()->FindFuncPointById(_data.targetId)) return DoShow(*point);
  DoMessage();
}

void MapSpriteIdGetWay::DoShow(MSpriteInfo& sprite) const {
  SetFind(true);
  // Fog is tested before the kind of sprite, so a plain resource under it gets a marker instead of
  // being selected.
  if (sprite.IsInFog()) {
    ReplacePoint(PointType::Point, sprite, kLightDelay);
  } else if (IsPlainResource(sprite)) {
    addPointOut(PointType::None, sprite, 0);
  } else {
    PointAtBuilding(sprite);
  }

  SetFindSpriteId(sprite);
  if (_data.moveCamera) ViewPosition(sprite);
}

void MapSpriteIdGetWay::DoShow(MFuncPoint& point) const {
  HidePoint(PointType::Point);
  addPointOut(PointType::Point, point, kLightDelay);
  if (_data.moveCamera) ViewPosition(point);
  PointAtTheWayTo({{point.RowIndex(), point.ColIndex()}});
  SetFind(true);
}

void MapTagGetWay::DoFind() {
  if (const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoByTag(ToText(_data.targetId))) return DoShow(*sprite);

  const MMapInfo::FuncPoints points = MapHelper::CurMapData()->FindFuncPointListByConfigId(_data.targetId);
  // A single point is shown even when it is out of the fog; the fog test applies to lists of
  // several.
  if (points.size() == 1) {
    DoShow(*points.front());
  } else if (!points.empty()) {
    DoShowWithPoints(points);
  }
}

// Those that are out of the fog have been found already.
void MapTagGetWay::DoShowWithPoints(const std::vector<Ref<MFuncPoint>>& points) const {
  HidePoint(PointType::Point);
  MMapInfo::FuncPoints inFog;
  for (const Ref<MFuncPoint>& point : points) {
    if (!GameWorld::GetIns().IsFog(point->RowIndex(), point->ColIndex())) continue;

    addPointOut(PointType::Point, *point, kLightDelay);
    inFog.push_back(point);
  }

  const auto distance = [](const auto& point) { return DistanceOf({point->RowIndex(), point->ColIndex()}); };
  // Of three points with one in the open, two get markers, and the nearer of these takes the trail
  // and, if asked for, the camera. With none in the fog this is skipped, as min needs at least one
  // element.
  if (!inFog.empty()) {
    const Ref<MFuncPoint> nearest = std::ranges::min(inFog, {}, distance);
    if (_data.moveCamera) ViewPosition(*nearest);
    PointAtTheWayTo({{nearest->RowIndex(), nearest->ColIndex()}});
  }
  SetFind(true);
}

}  // namespace Tessel
