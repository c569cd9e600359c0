#pragma once

#include <deque>
#include <string>

#include "game/Prelude.h"
#include "game/world/camera/CameraShake.h"
#include "game/world/camera/CameraSteps.h"

namespace Tessel {

class GameWorldInput;

// Moves the map camera: by drag and pinch, with a glide afterwards, by eased moves and zooms, and after a followed
// target, always inside the map's limits. A size is half the visible height in world units; an end size of 0 or less
// keeps the zoom. Nothing moves before Init, or without a camera.
class CameraControl : public Object {
 public:
  // The rectangle that the view must stay in, and the zoom limits.
  struct ViewSize {
    // The map's default stands in for a limit that is not set.
    float cameraMinSize() const;
    float cameraMaxSize() const;

    float viewWidthMin = 0;
    float viewWidthMax = 0;
    float viewHeightMin = 0;
    float viewHeightMax = 0;
    float cameraMinOrthographicSize = 0;
    float cameraMaxOrthographicSize = 0;
  };

  static CameraControl& GetIns();
  void Init(GameWorldInput& input);
  void BindCamera(Camera* camera);
  // The next GetIns makes a new one.
  void Dispose();

  const ViewSize& viewSize() const { return _viewSize; }
  void SetViewSize(const ViewSize& size) { _viewSize = size; }

  void OnLateUpdate();

  void ViewTarget(const Node* target, float seconds, float endSize = -1);
  void ViewPosition(Vec3 pos, float seconds, float endSize = -1);
  void ViewPositionOffSet(Vec3 offset, float seconds, float endSize = -1);
  // Unless `smooth`, a move of more than a view's diagonal skips its middle.
  void MoveToLocalPosition(Vec3 start, Vec3 end, float seconds, bool smooth);
  void MoveToLocalPosition(Vec3 pos, float seconds, bool smooth = false);

  // Without a duration only the start size is applied.
  void SetOrthSize(float startSize, float endSize, float seconds, bool smooth);
  // A negative duration follows from the change of size.
  void SetOrthographicSizeByMoveToAction(float size, float seconds);
  void SetOrthographicSize(float size);
  void SetOrthographicSizeToDefault();

  // `callback` runs once the camera has caught up; the follow lasts until it is reset. A speed of 0 or less is no cap.
  void FollowTarget(Node* target, float speed, Action callback = {});
  void ResetFollowInfo();
  const std::string& TargetName() const { return _cacheName; }

  void ShakeCamera(const ShakeData& data);
  bool IsShaking() const { return _shake.IsShaking(); }

  // Whether the player may drag and pinch. While not, the zoom may leave its limits.
  bool Operable() const { return _operable; }
  void SetOperable(bool operable);

  bool IsOperating() const { return _dragAction || _scaleAction; }
  bool IsMoving() const { return _isMoving; }
  bool isDirty() const { return IsOperating() || _isMoving || _hasRunSteps; }
  float CurrOrthographicSizePercent() const;

 private:
  bool IsReady() const { return _inited && _camera; }
  Vec3 Position() const;
  float Size() const;
  void _setCameraLocalPos(Vec3 pos);
  void _setCameraWorldPos(Vec3 pos);
  void _setCameraOrthographicSize(float size);
  void FixCamera();
  void FixPos();

  // Each runs its queue of animation steps for the frame.
  void ViewInfoUpdate(Vec3 start, float deltaTime);
  void ViewSizeInfoUpdate(float deltaTime);
  void CheckOperation(float& deltaTime);
  void Follow(Vec3 start, float deltaTime);
  void UpdateSpeedInfo(Vec3 start, float deltaTime);
  void DecaySpeed(float deltaTime);
  void ResetSpeed();
  void FinishViewInfo();
  void FinishOrtSizeInfo();
  void FollowFinished();

  Handle<Camera> _camera;
  Handle<GameWorldInput> _mapInput;
  ViewSize _viewSize;
  float _sceneRate = 1;
  float _sceneDiagonalRate = 1;  // Half the view's diagonal for a size of 1.

  Vec2 _moveSpeed;
  Vec2 _inchAccelerated;
  std::deque<MapCameraViewPointInfo> _viewInfo;
  std::deque<MapCameraViewSizeInfo> _viewSizeInfo;
  CameraShake _shake;

  Handle<Node> _followTarget;
  float _followSpeed = -1;
  Action _followFinished;
  std::string _cacheName;

  bool _inited = false;
  bool _operable = true;
  bool _dragAction = false;
  bool _scaleAction = false;
  bool _isMoving = false;
  // The last step of a move leaves no speed, and a zoom has none, yet both change the view.
  bool _hasRunSteps = false;
};

}  // namespace Tessel
