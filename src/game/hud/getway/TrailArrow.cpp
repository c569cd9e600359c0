#include "game/hud/getway/TrailArrow.h"

#include <algorithm>
#include <utility>

#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/hud/getway/NextClearing.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MPointOutInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/markers/MMapPoints.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

// Seconds between looks at the way, and how many looks the fog is given to lift from what was cleared.
constexpr float kLookEvery = 0.25F;
constexpr int kMostLooks = 40;
constexpr int64_t kRelightAhead = 2 * static_cast<int64_t>(kLookEvery * 1000);
// Milliseconds that the camera stays where the hint took it, on the far end of the way, before it comes back to the
// first arrow; and the seconds that it takes to come.
constexpr int kShowTheEndFor = 1000;
constexpr float kCameraSeconds = 0.5F;
// The share of the screen along each side where the interface lies or a mark is cut off.
constexpr float kSightMargin = 0.15F;

// Once it has left the map, and the taps that cleared it with it.
bool IsGone(const MSpriteInfo& sprite) {
  return sprite.IsRecyled() || MapHelper::GetSpriteInfoById(sprite.SpriteId()).Get() != &sprite;
}

}  // namespace

// The arrow lights for as long as a hint's does, and is lit again while what it stands on waits to be cleared.
void TrailArrow::PointAt(MSpriteInfo& sprite, int delay) {
  _arrow = MapHelper::CurMap()->addPointOut(PointType::Arrow, &sprite, WayFindData::kUsualLightTime, delay,
                                            /*ignoreTime=*/false);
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
  _bringIntoSightAt = VirtualTime::CurTime + lightDelay + kShowTheEndFor;
  _timerId = XTime::Instance()->AddTimer(kLookEvery, {this, &TrailArrow::Look});
}

void TrailArrow::Drop() {
  _cells.clear();
  _marked = nullptr;
  _arrow = nullptr;
  _bringIntoSightAt = 0;
  if (_timerId != 0) XTime::Instance()->RemoveTimer(std::exchange(_timerId, 0));
}

void TrailArrow::Look() {
  if (_cells.empty() || GameManager::CurSceneID() != _sceneId || !MapHelper::CurMap()) return Drop();

  // A tap on the screen takes the arrow away: so does the end of one under way, and the taps that a story or a box
  // that opens now asks for.
  const bool isBusy = Input::TouchCount() > 0 || MapHelper::GetStoryIsPlaying() || PopTaskManager::Current();
  if (_bringIntoSightAt != 0 && VirtualTime::CurTime >= _bringIntoSightAt) {
    // One who moves the map meanwhile looks where they choose.
    if (_marked && !IsGone(*_marked) && Input::TouchCount() == 0) BringIntoSight(*_marked);
    _bringIntoSightAt = 0;
  }
  // The developer's switch that hides the mist takes the fog's cells with it, which is not the fog leaving the place:
  // the way stays as it is, lit, until the mist is back.
  const bool isFogKnown = MapCommon::CloudActive;
  if (_marked) {
    if (!IsGone(*_marked)) {
      // One who looked away, or moved the map to see it, finds it still there, while the fog is on the place: lit
      // again before it goes out, so that it does not blink between two looks, and once the finger that took it away
      // has lifted.
      const bool goesOut = !_arrow || _arrow->EndsBy(VirtualTime::CurTime + kRelightAhead);
      if (!isBusy && goesOut && (!isFogKnown || Goal())) PointAt(*_marked, /*delay=*/0);
      return;
    }
    _marked = nullptr;
    _looksLeft = kMostLooks;
  }
  if (isBusy || !isFogKnown) return;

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

void TrailArrow::BringIntoSight(const MSpriteInfo& sprite) const {
  const Handle<MMapSprite> view = sprite.Display().As<MMapSprite>();
  const Handle<Camera> camera = MapCommon::GetSceneCamera();
  if (!view || !camera) return;

  const Vec3 middle = view->GetMaxPos() * 0.5F + view->GetMinPos() * 0.5F;
  const Vec3 seen = camera->WorldToViewportPoint(middle);
  const bool isInSight =
      seen.x > kSightMargin && seen.x < 1 - kSightMargin && seen.y > kSightMargin && seen.y < 1 - kSightMargin;
  if (!isInSight) GameWorld::GetIns().ViewPosition(middle, kCameraSeconds);
}

std::optional<GridIndex> TrailArrow::Goal() const {
  const auto inFog =
      std::ranges::find_if(_cells, [](GridIndex cell) { return MapCommon::IsFogAtPoint(cell.Row, cell.Col); });
  return inFog != _cells.end() ? std::optional(*inFog) : std::nullopt;
}

}  // namespace Tessel
