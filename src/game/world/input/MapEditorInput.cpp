/*
 * Drives the map editor from the mouse and a few keys and raises map events for the gestures. Each
 * frame converts the pointer, stops if the UI is under it, publishes the grid cell, then follows
 * the left button, the keys, the wheel and the right button. Both buttons go through Press, Drag
 * and Release, each with its own ButtonState. While a story plays, the frame ends after the left
 * button.
 */
#include "game/world/input/MapEditorInput.h"

#include "engine/base/Clock.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/grid/IMLayerGrid.h"
#include "game/map/view/overlays/MapGridRuler.h"

namespace Tessel {

namespace {

// Shorter than the long press: a press at 1000 clicks if released before 1400, turns long from
// 1550, and in between ends without either.
constexpr int kClickTime = 400;
constexpr int kLongPressTime = 550;
constexpr float kDragLimitShare = 0.1f;
constexpr float kZoomPerWheelUnit = -500;

bool IsPlayingStory() {
  return GameManager::GetUIDataModule().IsPlayingStory();
}

}  // namespace

void MapEditorInput::init(MapGridRuler* ruler, float scaleFactor) {
  // Kept as a raw pointer, so the ruler must outlive the frames that use it. Null is allowed and
  // gives a default cell with no cursor drawn.
  _ruler = ruler;
  _left = _right = {};
  _touchPos = _mapPos = {};
  _dragLimit = scaleFactor * kDragLimitShare;
}

void MapEditorInput::InitPosition(Vec2 screenPoint) {
  _touchPos = screenPoint;
  _mapPos = Vec2(MapCommon::GetSceneCamera()->ScreenToWorldPoint(screenPoint)) * float{MMapConst::UNIT_PIXELS};
}

void MapEditorInput::onFrame(int64_t time, int /*delta*/) {
  InitPosition(Input::PointerPosition());
  // The button states stay as they are, so a release over the UI is noticed only on the first
  // frame back on the map.
  if (std::ssize(EventSystem::RaycastAll(_touchPos)) > MapCommon::UIIgnore()) return MapCommon::SetIsDragingMap(false);

  ShowCursor();
  FollowLeftButton(time);
  if (IsPlayingStory()) return;

  if (Input::WasReleased(Key::Space)) Send(MEventType::EditorBuilingOk);
  if (Input::WasReleased(Key::Escape)) Send(MEventType::EditorBuilingCancel);
  ScaleEditor();
  FollowRightButton(time);
}

void MapEditorInput::ShowCursor() const {
  const Ref<IMLayerGrid> grid = _ruler ? _ruler->CurrentLayerGrid() : nullptr;
  const GridIndex cell = grid ? grid->getGridIndex(_mapPos.x, _mapPos.y) : GridIndex();
  MapCommon::setCursorPosition(cell.Row, cell.Col);
  if (_ruler) _ruler->CursorAsst()->showCursor(cell.Row, cell.Col);
}

void MapEditorInput::FollowLeftButton(int64_t time) {
  if (!Input::IsHeld(Key::MouseLeft)) {
    MapCommon::EndUIIgnore();
    if (IsPlayingStory() && !GameManager::GetUIDataModule().WaitForClick) return;

    MapCommon::SetIsDragingMap(false);
    Release(_left, time, MEventType::Click);
  } else if (!_left.isDown) {
    Press(_left, time);
    _longPressTime = time + kLongPressTime;
    if (!IsPlayingStory()) Send(MEventType::Touch);
  } else if (!IsPlayingStory()) {
    Drag(_left, MEventType::Draging);
    if (_left.isDragging || time < _longPressTime || !IsNear(_left.pressPos)) return;

    Send(MEventType::LongTouch, _touchPos - _left.pressPos);
    _longPressTime = std::numeric_limits<int64_t>::max();
  }
}

void MapEditorInput::FollowRightButton(int64_t time) {
  if (!Input::IsHeld(Key::MouseRight)) return Release(_right, time, MEventType::RClick);

  if (!_right.isDown) {
    Press(_right, time);
    return Send(MEventType::RTouch);
  }
  // Taken before Drag, which may move lastPos to the pointer and would then leave a difference of
  // 0.
  DeltaPos = {_touchPos - _right.lastPos, 0};
  DeltaTime = Clock::DeltaTime();
  Drag(_right, MEventType::RDraging);
}

void MapEditorInput::ScaleEditor() {
  ScaleSpeed = Input::WheelAxis() * kZoomPerWheelUnit;
  if (ScaleSpeed == 0) return;

  MapCommon::SetIsDragingMap(false);
  // Without Ctrl the speed stays in ScaleSpeed. With it the speed travels in the event's X and the
  // field is cleared, so one turn of the wheel does not act twice.
  if (!Input::IsHeld(Key::LeftControl)) return;

  MMapEvent::Raise(_eventNotify, MEventType::Scale, {ScaleSpeed, 0});
  ScaleSpeed = 0;
}

void MapEditorInput::Press(ButtonState& button, int64_t time) const {
  button = {.isDown = true, .clickDeadline = time + kClickTime, .pressPos = _touchPos, .lastPos = _touchPos};
}

void MapEditorInput::Drag(ButtonState& button, MEventType type) const {
  if (!IsNear(button.lastPos)) button.isDragging = true;
  // lastPos waits at the press until the limit is passed: with a limit of 10, moves of 6 and 6
  // send one step of 12, and later frames send their own step, even 0.
  if (button.isDragging) Send(type, _touchPos - std::exchange(button.lastPos, _touchPos));
}

void MapEditorInput::Release(ButtonState& button, int64_t time, MEventType click) const {
  // Reset before the click goes out, so later frames with the button up find isDown false and send
  // nothing more.
  const ButtonState ended = std::exchange(button, {});
  if (ended.isDown && time < ended.clickDeadline && IsNear(ended.pressPos)) Send(click);
}

bool MapEditorInput::IsNear(Vec2 point) const {
  return std::abs(_touchPos.x - point.x) <= _dragLimit && std::abs(_touchPos.y - point.y) <= _dragLimit;
}

}  // namespace Tessel
