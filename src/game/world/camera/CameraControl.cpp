/*
 * Each late update gathers one displacement and turns it into a speed. Queued moves and zooms come
 * first, drag and pinch are read only while both queues are empty, and a followed target then
 * overrides the position. The speed is measured from the position at the start of the frame,
 * decayed, and used to place the camera, so the same path also makes the glide once input stops.
 * FixCamera brings the result back inside the limits.
 */
#include "game/world/camera/CameraControl.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/world/input/GameWorldInput.h"

namespace Tessel {

namespace {

constexpr float kCameraZ = -10;
constexpr float kFarPlane = 100;
constexpr float kUnsetLimit = 1e-5f;
constexpr float kRestSpeed = 0.001f;

Ref<CameraControl> instance;

template <class Step>
void RunQueue(std::deque<Step>& steps, Camera& camera, float budget) {
  while (budget > 0 && !steps.empty()) {
    Step& head = steps.front();
    const float need = head.NeedTime();
    head.Update(camera, budget);
    if (need > 0) budget -= need;
    if (head.NeedTime() > 0) return;

    steps.pop_front();
    // A step records its start only here, because the camera's place is not known until the step
    // before has ended.
    if (!steps.empty()) steps.front().Tigger(camera);
  }
}

// A view larger than the range sits in its middle.
float KeepInside(float centre, float halfView, float rangeMin, float rangeMax) {
  // For a range of 0 to 10, a half view of 3 lets the centre run from 3 to 7. A half view of 6
  // gives 6 and 4, which have crossed, so the centre is 5.
  const float min = rangeMin + halfView;
  const float max = rangeMax - halfView;
  return min > max ? (min + max) / 2 : Clamp(centre, min, max);
}

// The deceleration has the opposite sign to the speed, and the loss is capped at the speed itself,
// so the result stops at 0 and never reverses. A speed of 4 at -8 for 0.25 seconds becomes 2.
float Decayed(float speed, float deceleration, float deltaTime) {
  if (speed > 0) return speed - std::min(-deceleration * deltaTime, speed);
  if (speed < 0) return speed + std::min(deceleration * deltaTime, -speed);
  return 0;
}

}  // namespace

float CameraControl::ViewSize::cameraMinSize() const {
  return cameraMinOrthographicSize <= kUnsetLimit ? MMapConst::MinOrthographicSize : cameraMinOrthographicSize;
}

float CameraControl::ViewSize::cameraMaxSize() const {
  return cameraMaxOrthographicSize <= kUnsetLimit ? MMapConst::MaxOrthographicSize : cameraMaxOrthographicSize;
}

CameraControl& CameraControl::GetIns() {
  if (!instance) instance = MakeRef<CameraControl>();
  return *instance;
}

// Takes effect once until Dispose. The camera has to be bound beforehand, since BindCamera sets
// neither the far plane nor the default size.
void CameraControl::Init(GameWorldInput& input) {
  if (_inited) return;

  _mapInput = &input;
  _inited = true;
  if (!_camera) return;

  _camera->SetFarPlane(kFarPlane);
  SetOrthographicSizeToDefault();
}

void CameraControl::BindCamera(Camera* camera) {
  _camera = camera;
}

void CameraControl::Dispose() {
  _inited = false;
  _followTarget = nullptr;
  _camera = nullptr;
  _viewInfo.clear();
  _viewSizeInfo.clear();
  // Dropping this reference may destroy the object, so no member may be touched after it.
  if (instance == this) instance = nullptr;
}

void CameraControl::OnLateUpdate() {
  if (!IsReady()) return;

  // A follow callback may call Dispose, which releases the shared instance while this method is
  // still running. The second IsReady check below ends the frame in that case.
  const Ref<CameraControl> keepAlive = this;
  FixCamera();
  // Taken after the correction, so that being pushed back inside the limits does not count as
  // speed.
  const Vec3 start = Position();
  float deltaTime = Clock::DeltaTime();
  _shake.OnFrame(ToInt(deltaTime * 1000));

  bool moved = false;
  // Read before the queues run, so the frame in which they empty still counts as dirty.
  _hasRunSteps = !_viewInfo.empty() || !_viewSizeInfo.empty();
  if (_hasRunSteps) {
    moved = !_viewInfo.empty();
    if (moved) ViewInfoUpdate(start, deltaTime);
    if (!_viewSizeInfo.empty()) ViewSizeInfoUpdate(deltaTime);
  } else {
    CheckOperation(deltaTime);
    moved = IsOperating();
    if (moved) UpdateSpeedInfo(start, deltaTime);
  }
  if (_followTarget) {
    moved = true;
    Follow(start, deltaTime);
    if (!IsReady()) return;
  }

  DecaySpeed(deltaTime);
  DecaySpeed(deltaTime);
  if (!moved) DecaySpeed(deltaTime);

  _isMoving = std::abs(_moveSpeed.x) > kRestSpeed || std::abs(_moveSpeed.y) > kRestSpeed;
  if (!_isMoving) return;
  // Replaces the position set by a queue, a drag or the follow with one reached from the frame's
  // start at the decayed speed. At rest this is skipped, and the position set earlier stands.
  _setCameraLocalPos({Vec2(start) + _moveSpeed * deltaTime, kCameraZ});
  FixCamera();
}

void CameraControl::ViewInfoUpdate(Vec3 start, float deltaTime) {
  RunQueue(_viewInfo, *_camera, deltaTime);
  UpdateSpeedInfo(start, deltaTime);
  // Clearing the speed keeps the camera on the target of the last step instead of gliding past it.
  if (_viewInfo.empty()) FinishViewInfo();
}

void CameraControl::ViewSizeInfoUpdate(float deltaTime) {
  RunQueue(_viewSizeInfo, *_camera, deltaTime);
  if (_viewSizeInfo.empty()) FinishOrtSizeInfo();
}

// A drag rules out a pinch in the same frame. It may lengthen deltaTime for the caller, so that
// the speed is measured and applied over the same duration.
void CameraControl::CheckOperation(float& deltaTime) {
  if (!_operable || !_mapInput) {
    _dragAction = _scaleAction = false;
    return;
  }

  _dragAction = MapCommon::IsDragingMap();
  if (_dragAction) {
    deltaTime = std::max(_mapInput->DeltaTime, Clock::DeltaTime());
    // The size is half the visible height, so twice the size spans the screen. At size 5 on 1000
    // pixels this is -0.01, and a drag of 100 moves the camera by -1, which keeps the map under
    // the finger.
    const float unitsPerPixel = -2 * Size() / static_cast<float>(Screen::Height());
    _setCameraLocalPos(Position() + Vec3(Vec2(_mapInput->DeltaPos) * unitsPerPixel, 0));
    _scaleAction = false;
    return;
  }

  const float pinch = _mapInput->ScaleSpeed;
  // Starting a pinch takes more than operationAgility; once started, any speed other than 0 keeps
  // it going.
  _scaleAction = pinch != 0 && (_scaleAction || std::abs(pinch) > MMapConst::operationAgility);
  if (_scaleAction) _setCameraOrthographicSize(Size() + pinch * MMapConst::scaleMultiple);
}

// Jumps to the target to measure the speed this would take, then scales that down to the cap. A
// target 10 units away at 0.1 seconds needs 100; a cap of 20 leaves 2 units for this frame, before
// decay. A speed within the cap counts as having caught up.
void CameraControl::Follow(Vec3 start, float deltaTime) {
  _setCameraWorldPos(_followTarget->Position());
  UpdateSpeedInfo(start, deltaTime);

  const float speed = glm::length(_moveSpeed);
  if (_followSpeed > 0 && speed > _followSpeed) {
    _moveSpeed *= _followSpeed / speed;
  } else {
    FollowFinished();
  }
}

// The camera goes on following until the follow is reset; only the callback is spent.
void CameraControl::FollowFinished() {
  // The callback is emptied before it runs, so one that starts another follow does not lose the
  // new callback.
  std::exchange(_followFinished, {})();
}

void CameraControl::UpdateSpeedInfo(Vec3 start, float deltaTime) {
  // Corrected before measuring, so pushing against an edge builds up no speed.
  FixCamera();
  if (deltaTime <= 0) return;

  _moveSpeed = Vec2(Position() - start) / deltaTime;
  // One DecaySpeed call a frame at this rate would stop the glide after inchAcceleratedTime. Both
  // axes lose the same share, which keeps the direction.
  _inchAccelerated = -_moveSpeed / MMapConst::inchAcceleratedTime;
}

void CameraControl::DecaySpeed(float deltaTime) {
  _moveSpeed.x = Decayed(_moveSpeed.x, _inchAccelerated.x, deltaTime);
  _moveSpeed.y = Decayed(_moveSpeed.y, _inchAccelerated.y, deltaTime);
}

void CameraControl::ResetSpeed() {
  _moveSpeed = _inchAccelerated = {};
}

void CameraControl::FinishViewInfo() {
  _viewInfo.clear();
  ResetSpeed();
}

void CameraControl::FinishOrtSizeInfo() {
  _viewSizeInfo.clear();
}

// Reads the target's position once; a target that moves later is not tracked.
void CameraControl::ViewTarget(const Node* target, float seconds, float endSize) {
  if (target) ViewPosition(target->Position(), seconds, endSize);
}

void CameraControl::ViewPosition(Vec3 pos, float seconds, float endSize) {
  if (!_camera) return;

  const Vec3 start = Position();
  // Setting the world position and reading it back converts it to a local one. The move then
  // returns the camera to its start.
  _setCameraWorldPos({pos.x, pos.y, kCameraZ});
  MoveToLocalPosition(start, Position(), seconds, /*smooth=*/true);
  if (endSize > 0) SetOrthSize(-1, endSize, seconds, /*smooth=*/true);
}

void CameraControl::ViewPositionOffSet(Vec3 offset, float seconds, float endSize) {
  if (_camera) ViewPosition(Position() + Vec3(offset.x, offset.y, 0), seconds, endSize);
}

void CameraControl::MoveToLocalPosition(Vec3 pos, float seconds, bool smooth) {
  if (_camera) MoveToLocalPosition(Position(), pos, seconds, smooth);
}

// Replaces any move still queued. The end is applied and corrected first, so the animation aims at
// a place the camera can reach, and without a duration the camera simply stays there.
void CameraControl::MoveToLocalPosition(Vec3 start, Vec3 end, float seconds, bool smooth) {
  if (!IsReady()) return;

  FinishViewInfo();
  _setCameraLocalPos(end);
  FixCamera();
  if (seconds <= 0) return;

  const Vec3 target = Position();
  _setCameraLocalPos(start);
  FixCamera();

  const Vec3 way = target - Position();
  const float halfDiagonal = Size() * _sceneDiagonalRate;
  if (!smooth && glm::length(way) > 2 * halfDiagonal) {
    // With a half diagonal of 5 and a way of 40, the camera eases over the first 5 units, jumps to
    // 35 and eases over the last 5.
    const Vec3 lead = way * halfDiagonal / glm::length(way);
    _viewInfo.emplace_back(Position() + lead, seconds / 2, &MapCommon::SineIn);
    _viewInfo.emplace_back(target - lead, 0, nullptr);
    _viewInfo.emplace_back(target, seconds / 2, &MapCommon::SineOut);
  } else {
    _viewInfo.emplace_back(target, seconds, &MapCommon::SineInOut);
  }
  _viewInfo.front().Tigger(*_camera);
}

void CameraControl::SetOrthSize(float startSize, float endSize, float seconds, bool smooth) {
  if (!IsReady()) return;

  FinishOrtSizeInfo();
  if (startSize > 0) _setCameraOrthographicSize(startSize);
  FixCamera();
  if (seconds <= 0) return;

  if (smooth) {
    _viewSizeInfo.emplace_back(endSize, seconds, &MapCommon::SineInOut);
  } else if (Size() != endSize) {
    // From 4 to 10 in 2 seconds, the size reaches 7 after one second, gathering pace up to there
    // and slowing afterwards.
    _viewSizeInfo.emplace_back(endSize > 0 ? (Size() + endSize) / 2 : -1, seconds / 2, &MapCommon::SineIn);
    _viewSizeInfo.emplace_back(endSize, seconds / 2, &MapCommon::SineOut);
  }
  if (!_viewSizeInfo.empty()) _viewSizeInfo.front().Tigger(*_camera);
}

void CameraControl::SetOrthographicSizeByMoveToAction(float size, float seconds) {
  if (!_camera) return;
  if (seconds == 0) return SetOrthographicSize(size);

  // The constant acts as seconds per unit of size: a change of 4 at 0.1 would take 0.4 seconds.
  if (seconds < 0) seconds = std::abs(Size() - size) * MMapConst::CameraOrthographicActionDefaultSpeed;
  SetOrthSize(-1, size, seconds, /*smooth=*/false);
}

void CameraControl::SetOrthographicSize(float size) {
  if (!_camera) return;

  _setCameraOrthographicSize(size);
  FixCamera();
}

void CameraControl::SetOrthographicSizeToDefault() {
  SetOrthographicSize(MMapConst::CameraDefaultOrthographicSize);
}

// The old follow is dropped first, so a null target just ends it. The first update runs at once,
// and the callback may therefore run before this returns.
void CameraControl::FollowTarget(Node* target, float speed, Action callback) {
  if (!_inited) return;

  ResetFollowInfo();
  if (!target) return;

  _followTarget = target;
  _followSpeed = speed;
  _followFinished = std::move(callback);
  _cacheName = target->Name();
  OnLateUpdate();
}

void CameraControl::ResetFollowInfo() {
  _followFinished = {};
  _followTarget = nullptr;
  _followSpeed = -1;
  _cacheName.clear();
  ResetSpeed();
}

void CameraControl::ShakeCamera(const ShakeData& data) {
  if (_camera) _shake.initData(data, _camera->GetNode());
}

// Stops a drag or glide in progress. The immediate update also brings a zoom back within its
// limits when control returns.
void CameraControl::SetOperable(bool operable) {
  if (_operable == operable) return;

  _operable = operable;
  _dragAction = _scaleAction = false;
  ResetSpeed();
  OnLateUpdate();
}

float CameraControl::CurrOrthographicSizePercent() const {
  return _camera ? Clamp01((Size() - _viewSize.cameraMinSize()) / _viewSize.cameraMaxSize()) : 0;
}

Vec3 CameraControl::Position() const {
  return _camera->GetNode().LocalPosition();
}

float CameraControl::Size() const {
  return _camera->OrthographicSize();
}

void CameraControl::_setCameraLocalPos(Vec3 pos) {
  // Listeners are told only of real changes, although corrections run several times a frame.
  if (pos == Position()) return;

  _camera->GetNode().SetLocalPosition(pos);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_WORLD_CAMERA_MOVE);
}

void CameraControl::_setCameraWorldPos(Vec3 pos) {
  if (pos == _camera->GetNode().Position()) return;

  _camera->GetNode().SetPosition(pos);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_WORLD_CAMERA_MOVE);
}

void CameraControl::_setCameraOrthographicSize(float size) {
  if (size == Size()) return;

  _camera->SetOrthographicSize(size);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_WORLD_CAMERA_SCALE);
}

void CameraControl::FixCamera() {
  if (!IsReady()) return;

  // Read each time, because the window can be resized.
  _sceneRate = Screen::Aspect();
  _sceneDiagonalRate = std::sqrt(_sceneRate * _sceneRate + 1);

  // The size is settled before the position, whose limits depend on it.
  if (_operable) _setCameraOrthographicSize(Clamp(Size(), _viewSize.cameraMinSize(), _viewSize.cameraMaxSize()));
  FixPos();
}

void CameraControl::FixPos() {
  const Vec3 pos = Position();
  _setCameraLocalPos({KeepInside(pos.x, Size() * _sceneRate, _viewSize.viewWidthMin, _viewSize.viewWidthMax),
                      KeepInside(pos.y, Size(), _viewSize.viewHeightMin, _viewSize.viewHeightMax), kCameraZ});
}

}  // namespace Tessel
