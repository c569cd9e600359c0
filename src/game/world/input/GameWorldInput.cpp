/*
 * Follows each frame's touches as a small state machine and raises map events for press, drag,
 * hold, click and pinch. The position is converted first, then the press is begun, continued or
 * ended; the handlers share the armed flag, the drag flag, the press origin and the deadlines.
 * init has to run first because it sets the drag limit, and with a limit of 0 no release would
 * count as a click.
 */
#include "game/world/input/GameWorldInput.h"

#include <cmath>
#include <limits>

#include "engine/base/Clock.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"

namespace Tessel {
namespace {

constexpr int kShortPressTime = 200;
constexpr int kLongPressTime = 550;
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
constexpr float kDragLimitOfHeight = 0.02f;
// Negative, so that a positive wheel value gives the sign of fingers moving apart: 0.1 becomes
// -50.
constexpr float kWheelScale = -500;
// While planting, the finger carries the crop's own picture with it.
constexpr int kCropsIgnoredHits = 2;

// A story that waits for a click lets presses and clicks through, while drags, holds and TouchOver
// stop for any story.
bool StoryBlocksClicks() {
  return MapHelper::GetStoryIsPlaying() && !GameManager::GetUIDataModule().WaitForClick;
}

bool IsAlwaysArmed() {
  return MapCommon::UIIgnore() > 0 || MapCommon::CropsActive;
}

}  // namespace

void GameWorldInput::init() {
  _mouse0Down = getKeyDown = _draging0 = false;
  _mouse0DownStamp = _mouse0DownStamp_short = _mouse0DownStamp_long = 0;
  _pressOrigin = lastPos = Vec2(0);
  // At a height of 1000 the limit is 20 pixels. A new screen size is not picked up until init runs
  // again.
  _dragLimit = kDragLimitOfHeight * static_cast<float>(Screen::Height());
}

void GameWorldInput::onLate(int64_t time, int /*delta*/) {
  if (!MapCommon::GetSceneCamera() || !MapHelper::CurMapData()) return;

  if (_lastCropState != MapCommon::CropsActive) {
    _lastCropState = MapCommon::CropsActive;
    getKeyDown = false;
    _draging0 = false;
    MapCommon::SetIsDragingMap(false);
  }
  OnHandlerMobile(time);
}

void GameWorldInput::OnHandlerMobile(int64_t time) {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() != 2) ScaleSpeed = 0;

  if (touches.empty()) {
    MapCommon::EndUIIgnore();
    _mouse0Down = false;
    // A drag that a pinch or a story cut short has had no release to end it.
    _draging0 = false;
    MapCommon::SetIsDragingMap(false);
    return;
  }
  if (_isTouchOverUI()) {
    if (LiftsItsPress(touches)) FollowFinger(touches[0], time);
    return;
  }
  if (touches.size() == 1) return FollowFinger(touches[0], time);

  // Once disarmed, the old press can end in no click, hold or new drag when the other finger
  // lifts, unless IsAlwaysArmed arms it again.
  getKeyDown = false;
  if (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved) {
    ScaleMobile(touches[0], touches[1]);
  }
}

void GameWorldInput::FollowFinger(const Touch& touch, int64_t time) {
  if (IsAlwaysArmed()) getKeyDown = true;

  const bool isOtherFinger = touch.fingerId != touchFingerId;
  touchFingerId = touch.fingerId;
  InitPosition(touch.position);

  // A change of finger starts a new press even without a Began phase, so that the jump between two
  // fingers is not taken for a drag.
  if (isOtherFinger || touch.phase == TouchPhase::Began) {
    getKeyDown = true;
    BeginTouch(time);
  } else if (touch.phase == TouchPhase::Ended) {
    OnClickEvent(time);
  } else if (touch.phase != TouchPhase::Canceled) {
    ContinueTouch(time);
  }
}

void GameWorldInput::OnHandlerEditor(int64_t time) {
  InitPosition(Input::PointerPosition());
  if (_isTouchOverUI()) {
    getKeyDown = false;
    _mouse0Down = false;
    return;
  }

  if (Input::WasPressed(Key::MouseLeft) || IsAlwaysArmed()) getKeyDown = true;
  if (!Input::IsHeld(Key::MouseLeft)) {
    lastPos = _touchPos;
    OnClickEvent(time);
    MapCommon::SetIsDragingMap(false);
  } else if (_mouse0Down) {
    ContinueTouch(time);
  } else {
    // A button pressed over the UI and then moved onto the map arrives here unarmed, so it neither
    // drags nor clicks unless IsAlwaysArmed holds.
    BeginTouch(time);
  }
  ScaleEditor();
}

// A box may come up by itself under a finger that pressed the map, whose press was meant for the map: the tap is
// finished there when the finger lifts. While the box covers it, the finger drags and holds nothing.
bool GameWorldInput::LiftsItsPress(const std::vector<Touch>& touches) const {
  return _mouse0Down && touches.size() == 1 && touches[0].fingerId == touchFingerId &&
         touches[0].phase == TouchPhase::Ended;
}

bool GameWorldInput::_isTouchOverUI() {
  // A running drag keeps hold of the map even when it passes over the UI.
  if (_draging0) return false;

  EventSystem::RaycastAll(Input::PointerPosition(), _uiCheckList);
  // With an allowance of 1, one hit leaves the finger on the map and two hand it to the UI.
  return Count(_uiCheckList) > (MapCommon::CropsActive ? kCropsIgnoredHits : MapCommon::UIIgnore());
}

void GameWorldInput::InitPosition(Vec2 screenPoint) {
  _touchPos = screenPoint;

  const Vec3 world = MapCommon::GetSceneCamera()->ScreenToWorldPoint(screenPoint);
  _mx = world.x * MMapConst::UNIT_PIXELS;
  _my = world.y * MMapConst::UNIT_PIXELS;
}

bool GameWorldInput::IsNearPressOrigin() const {
  const Vec2 distance = glm::abs(_touchPos - _pressOrigin);
  return distance.x < _dragLimit && distance.y < _dragLimit;
}

void GameWorldInput::BeginTouch(int64_t time) {
  _mouse0Down = true;
  // Equal to the long stamp at first but kept apart, because pressByTime moves that one to kNever
  // once it fires. A press at 1000 turns short after 1200 and long after 1550, and clicks if
  // released before 1550.
  _mouse0DownStamp = time + kLongPressTime;
  _mouse0DownStamp_short = time + kShortPressTime;
  _mouse0DownStamp_long = time + kLongPressTime;
  _pressOrigin = lastPos = _touchPos;

  if (!StoryBlocksClicks()) MMapEvent::Raise(_eventNotify, MEventType::Touch, _touchPos);
}

void GameWorldInput::ContinueTouch(int64_t time) {
  Dragging();
  if (!_draging0) pressByTime(time);
}

void GameWorldInput::Dragging() {
  if (MapHelper::GetStoryIsPlaying()) return MapCommon::SetIsDragingMap(false);

  // lastPos stands still until the drag starts, so the first step holds the whole way: with a
  // limit of 20, moves of 12 and 12 give one step of 24.
  const Vec2 step = _touchPos - lastPos;
  DeltaPos = Vec3(0);
  if (getKeyDown && (std::abs(step.x) > _dragLimit || std::abs(step.y) > _dragLimit)) _draging0 = true;
  if (!_draging0) return;

  DeltaPos = Vec3(step, 0);
  DeltaTime = Clock::DeltaTime();
  MMapEvent::Raise(_eventNotify, MEventType::Draging, step);
  lastPos = _touchPos;
}

void GameWorldInput::pressByTime(int64_t time) {
  if (MapHelper::GetStoryIsPlaying()) return;

  DeltaPos = Vec3(0);
  if (!getKeyDown || !IsNearPressOrigin()) return;

  if (time > _mouse0DownStamp_long) {
    MMapEvent::Raise(_eventNotify, MEventType::LongTouch, _touchPos);
    _mouse0DownStamp_long = kNever;
  } else if (time > _mouse0DownStamp_short) {
    MMapEvent::Raise(_eventNotify, MEventType::ShortTouch, _touchPos);
    _mouse0DownStamp_short = kNever;
  }
}

void GameWorldInput::OnClickEvent(int64_t time) {
  MapCommon::EndUIIgnore();
  // Cleared before the early return, so a release that a story blocks still ends the press.
  const bool wasDown = std::exchange(_mouse0Down, false);
  if (StoryBlocksClicks() || !getKeyDown) return;

  getKeyDown = false;
  _draging0 = false;
  MapCommon::SetIsDragingMap(false);

  if (wasDown && time < _mouse0DownStamp && IsNearPressOrigin()) {
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAP_CLICK_MAP);
    // Click carries its position in the second pair, X2 and Y2, while Touch, the holds and
    // TouchOver use the first.
    MMapEvent::Raise(_eventNotify, MEventType::Click, {}, _touchPos);
  }
  if (!MapHelper::GetStoryIsPlaying()) MMapEvent::Raise(_eventNotify, MEventType::TouchOver, _touchPos);
}

void GameWorldInput::ScaleMobile(const Touch& first, const Touch& second) {
  if (MapHelper::GetStoryIsPlaying()) return;

  const float gap = glm::distance(first.position, second.position);
  const float nextGap = glm::distance(first.position + first.deltaPosition, second.position + second.deltaPosition);
  // Fingers 100 pixels apart that each move 5 outward give 100 - 110 = -10; a change no larger
  // than operationAgility counts as 0.
  Scale(std::abs(gap - nextGap) > MMapConst::operationAgility ? gap - nextGap : 0);
}

void GameWorldInput::ScaleEditor() {
  if (!MapHelper::GetStoryIsPlaying()) Scale(Input::WheelAxis() * kWheelScale);
}

void GameWorldInput::Scale(float speed) {
  ScaleSpeed = speed;
  if (speed == 0) return;

  MapCommon::SetIsDragingMap(false);
  // The event carries no speed, so a receiver has to read ScaleSpeed, which is set beforehand.
  MMapEvent::Raise(_eventNotify, MEventType::Scale);
}

}  // namespace Tessel
