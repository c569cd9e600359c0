/*
 * Runs the model side of an ambient creature: it places the creature on the map, drives its main
 * plugin frame by frame and lets a lazy one rest while off screen. `bindMap` has to come first,
 * because it supplies the grid used for anchoring and sets `_available`, without which
 * `onFrameUpdate` does nothing.
 */
#include "game/map/model/sprites/MDecoEffectInfo.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MBaseSpritePlugin.h"

namespace Tessel {

void MDecoEffectInfo::bindMap(MMapInfo* map) {
  _map = map;
  _available = true;
  _isInScreen = true;
  _nextDetectStamp = 0;
}

void MDecoEffectInfo::reset() {
  MAbstractSpriteInfo::reset();
  _isInScreen = true;
}

void MDecoEffectInfo::dispose() {
  _display.Dispose();
  if (const auto plugin = MainPlugin()) plugin->DisPose();
  reset();
}

void MDecoEffectInfo::onFrameUpdate(int64_t time, int delta, MMapInfo& map) {
  const auto plugin = MainPlugin();
  if (!_available || !plugin) return;

  // The countdown starts at 0, so a first frame of 16 ms brings it to -16 and the test runs at
  // once. The next interval is picked from the previous result, before `_isInScreen` is refreshed.
  if (IsLazyAI()) {
    _nextDetectStamp -= delta;
    if (_nextDetectStamp < 1) {
      _nextDetectStamp = _isInScreen ? DETECT_INTERVAL_INSCREEN : DETECT_INTERVAL_OUTSCREEN;
      _isInScreen = _isInsideScreen();
    }
  }
  if (_isInScreen) plugin->onFrame(time, delta, map);
}

// A creature's model is listed among the terrain objects.
void MDecoEffectInfo::onResIdChanged() {
  SetAnimations(MapHelper::GetMapObjAnis(ResId(), MSpriteType::Terrain));
}

void MDecoEffectInfo::onGridPosChanged(int /*oldRow*/, int /*oldCol*/) {
  if (!_map) return;

  SetAnchor(ToInt(_map->getGridLocalX(RowIndex(), ColIndex())), ToInt(_map->getGridLocalY(RowIndex(), ColIndex())));
}

// Tests only the node's own point, edges included, not the extent of the picture. Without a node
// or camera it answers true, so the behaviour keeps running.
bool MDecoEffectInfo::_isInsideScreen() const {
  const Handle<Node> node = _display.GetNode();
  const Handle<Camera> camera = MapCommon::GetSceneCamera();
  if (!node || !camera) return true;

  const Vec3 point = camera->WorldToScreenPoint(node->Position());
  return point.x >= 0 && point.x <= Screen::Width() && point.y >= 0 && point.y <= Screen::Height();
}

}  // namespace Tessel
