/*
 * Takes the raw input calls for a map item, applies the shared behaviour and passes on to the
 * hooks that each kind overrides. A touch is throttled and plays a sound before its hook runs; a
 * click first moves the camera so that the item lies inside the screen margins. Flash darkens the
 * sprite and queues a task that calls back later to clear the colour.
 */
#include "game/mapitems/events/MapItemBaseEvent.h"

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "game/framework/core/SimpleTaskManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/MapUtils.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/mapitems/events/ColorReverTask.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr float kTouchInterval = 1;
// An item's touch sound is the Sound row of its static id with this digit appended.
constexpr int kTouchSoundDigit = 3;

// UI pixels that a clicked item keeps from the screen's edges.
constexpr float kSideMargin = 340;
constexpr float kTopMargin = 210;
constexpr float kFocusSeconds = 0.7f;

constexpr float kFlashSeconds = 0.1f;
// Milliseconds, unlike the seconds above: the clearing starts 300 ms after the flash began, well
// after its 0.1 s tween.
constexpr int kFlashDuration = 300;
constexpr float kClearRate = 0.5f;

}  // namespace

MapItemBaseEvent::MapItemBaseEvent(MapItemBase& item) : _item(&item) {}

bool MapItemBaseEvent::CanTouch() const {
  const Ref<MSpriteInfo> sprite = _item->MsInfo();
  return sprite && !sprite->BeBlock() && _item->CanOperate() && Clock::Time() - _lastTouchStamp >= kTouchInterval;
}

void MapItemBaseEvent::DoTouch() {
  if (!CanTouch()) return;

  // Only accepted touches move the stamp, so rapid tapping doesn't prolong the wait.
  _lastTouchStamp = Clock::Time();
  GameManager::PlaySoundByID(_item->ID() * 10 + kTouchSoundDigit);
  OnTouch();
}

void MapItemBaseEvent::DoClick() {
  // Comes before the hook, so FocusBottomMargin sees the item's state as it was before the click
  // changed anything.
  FocusCamera();
  OnClick();
}

// On a 1280 x 720 screen with the default margin, side is 300, ceiling 150 and floor -260. An item
// with its middle at x 400 and its top at 200 gets (-100, -50).
Vec2 MapItemBaseEvent::FocusCorrection(Vec2 middle, float top, float bottom, Vec2 screen, float bottomMargin) {
  const float side = screen.x / 2 - kSideMargin;
  const float ceiling = screen.y / 2 - kTopMargin;
  const float floor = bottomMargin - screen.y / 2;

  Vec2 correction;
  if (middle.x > side) {
    correction.x = side - middle.x;
  } else if (middle.x < -side) {
    correction.x = -side - middle.x;
  }

  // Too tall to respect both margins, so only the sideways correction is kept. At a height of 720
  // the limit is 410.
  if (top - bottom > screen.y - kTopMargin - bottomMargin) return correction;
  if (top > ceiling) {
    correction.y = ceiling - top;
  } else if (bottom < floor) {
    correction.y = floor - bottom;
  }
  return correction;
}

void MapItemBaseEvent::FocusCamera() const {
  const Node& layer = *MapItemUtils::UIRoot()->Parent();
  const Vec3 midPos = _item->MidPos();
  const Vec2 middle = MapUtils::MapWorldPos2UIPos(midPos, &layer);
  const float top = MapUtils::MapWorldPos2UIPos(_item->TopPos(), &layer).y;
  const float bottom = MapUtils::MapWorldPos2UIPos(_item->BottomPos(), &layer).y;

  const Vec2 correction = FocusCorrection(
      middle, top, bottom, {ModuleConst::RealScreenWidth, ModuleConst::RealScreenHeight}, FocusBottomMargin());
  if (correction == Vec2()) return;

  const Vec3 wanted = MapUtils::UIWorldPos2MapWorldPos(Vec3(middle + correction, 0), layer);
  // The view moves rather than the item, so the offset runs from the wanted place back to the
  // current one.
  GameWorld::GetIns().ViewPositionOffSet({midPos.x - wanted.x, midPos.y - wanted.y, 0}, kFocusSeconds);
}

void MapItemBaseEvent::Flash(float rate) {
  _item->MsInfo()->SetResTweenEffect(EffectType::Color, kFlashSeconds, rate, /*loop=*/1, /*start=*/1);
  TesselGame::TaskManager().AddDataTask(
      MakeRef<ColorReverTask>(Action(this, &MapItemBaseEvent::OnDelayBack), kFlashDuration));
}

void MapItemBaseEvent::OnDelayBack() {
  // The task fires later, when the item or its sprite may be gone.
  if (!_item || !_item->MsInfo()) return;
  _item->MsInfo()->SetResTweenEffect(EffectType::ClearColor, /*time=*/0, kClearRate, /*loop=*/1, /*start=*/1);
}

}  // namespace Tessel
