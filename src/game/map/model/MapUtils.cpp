/*
 * Carries points between the map's and the UI's world spaces by way of the screen: one camera
 * projects the point to screen coordinates and the other takes it from there into its own world.
 */
#include "game/map/model/MapUtils.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/map/model/MapCommon.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// Drops the depth that the camera conversion leaves, so UI points lie in the plane z = 0.
Vec3 Flat(Vec3 point) {
  return {point.x, point.y, 0};
}

Handle<Camera> UICamera() {
  return UICollection::GetIns().GetCamera();
}

}  // namespace

Vec3 MapUtils::MapWorldPos2UIWorldPos(Vec3 mapPos) {
  return Flat(UICamera()->ScreenToWorldPoint(MapCommon::GetSceneCamera()->WorldToScreenPoint(mapPos)));
}

Vec3 MapUtils::MapWorldPos2UIPos(Vec3 mapPos, const Node* parent) {
  const Vec3 uiPos = MapWorldPos2UIWorldPos(mapPos);
  return parent ? Flat(parent->ToLocal(uiPos)) : uiPos;
}

Vec3 MapUtils::UIWorldPos2MapWorldPos(Vec3 uiPos, const Node& parent) {
  return MapCommon::GetSceneCamera()->ScreenToWorldPoint(UICamera()->WorldToScreenPoint(parent.ToWorld(uiPos)));
}

}  // namespace Tessel
