#include "game/hud/getway/TrailArrow.h"

#include <algorithm>
#include <utility>

#include "engine/device/Input.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/hud/getway/NextClearing.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/markers/MMapPoints.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

// Seconds between looks at the way, and how many looks the fog is given to lift from what was cleared.
constexpr float kLookEvery = 0.25F;
constexpr int kMostLooks = 40;

// Once it has left the map, and the taps that cleared it with it.
bool IsGone(const MSpriteInfo& sprite) {
  return sprite.IsRecyled() || MapHelper::GetSpriteInfoById(sprite.SpriteId()).Get() != &sprite;
}

}  // namespace

// The arrow lights for as long as a hint's does, and is lit again while what it stands on waits to be cleared.
void TrailArrow::PointAt(MSpriteInfo& sprite, int delay) {
  MapHelper::CurMap()->addPointOut(PointType::Arrow, &sprite, WayFindData::kUsualLightTime, delay,
                                   /*ignoreTime=*/false);
  _litUntil = VirtualTime::CurTime + delay + WayFindData::kUsualLightTime;
}

void TrailArrow::Follow(std::vector<GridIndex> cells, int lightDelay) {
  Drop();
  _cells = std::move(cells);
  const std::optional<GridIndex> goal = Goal();
  const Ref<MSpriteInfo> next = goal ? NextClearingTowards(*goal) : nullptr;
  if (!next) return Drop();

  MapHelper::CurMap()->MapPoints()->HidePointByType(PointType::Arrow);
  PointAt(*next, lightDelay);
  _sceneId = GameManager::CurSceneID();
  _marked = next;
  _timerId = XTime::Instance()->AddTimer(kLookEvery, {this, &TrailArrow::Look});
}

void TrailArrow::Drop() {
  _cells.clear();
  _marked = nullptr;
  if (_timerId != 0) XTime::Instance()->RemoveTimer(std::exchange(_timerId, 0));
}

void TrailArrow::Look() {
  if (_cells.empty() || GameManager::CurSceneID() != _sceneId || !MapHelper::CurMap()) return Drop();

  // A tap on the screen takes the arrow away: so does the end of one under way, and the taps that a story or a box
  // that opens now asks for.
  const bool isBusy = Input::TouchCount() > 0 || MapHelper::GetStoryIsPlaying() || PopTaskManager::Current();
  if (_marked) {
    if (!IsGone(*_marked)) {
      // One who looked away, or moved the map to see it, finds it still there, while the fog is on the place.
      if (!isBusy && VirtualTime::CurTime >= _litUntil && Goal()) PointAt(*_marked, /*delay=*/0);
      return;
    }
    _marked = nullptr;
    _looksLeft = kMostLooks;
  }
  if (isBusy) return;

  if (_looksLeft-- == 0) return Drop();
  PointAtTheNext();
}

// The camera stays where the player works, so the arrow lights up at once.
void TrailArrow::PointAtTheNext() {
  const std::optional<GridIndex> goal = Goal();
  if (!goal) return Drop();

  const Ref<MSpriteInfo> next = NextClearingTowards(*goal);
  if (!next) return;

  PointAt(*next, /*delay=*/0);
  _marked = next;
}

std::optional<GridIndex> TrailArrow::Goal() const {
  const auto inFog =
      std::ranges::find_if(_cells, [](GridIndex cell) { return MapCommon::IsFogAtPoint(cell.Row, cell.Col); });
  return inFog != _cells.end() ? std::optional(*inFog) : std::nullopt;
}

}  // namespace Tessel
