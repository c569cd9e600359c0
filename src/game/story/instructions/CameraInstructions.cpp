/*
 * Turns script steps into calls on the one shared CameraControl. Focus and shake start a camera
 * action and then ask the camera each frame whether it is over, while zoom counts its own time
 * down. Follow only sets the target and completes at once.
 */
#include "game/story/instructions/CameraInstructions.h"

#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/story/player/StoryNpc.h"
#include "game/world/camera/CameraControl.h"

namespace Tessel {
namespace {

float Seconds(int milliseconds) {
  // The cast comes before the division, or 200 ms would become 0 instead of 0.2 s.
  return static_cast<float>(milliseconds) / 1000;
}

Handle<Node> FollowTargetOf(const Ref<StoryNpc>& npc) {
  return npc ? npc->Sprite()->FollowTarget() : nullptr;
}

}  // namespace

void InsCameraFocus::doPreparePlaying() {
  if (NPCName.empty()) {
    if (const Ref<MFuncPoint> point = FindPoint(Pin_id)) {
      _target = PositionOf(*point);
      return;
    }
    Debug::Log("not found camera focus pt");
  } else {
    if (const Handle<Node> target = FollowTargetOf(FindNpc(NPCName))) {
      // The position is taken once, so a character that walks on is not tracked.
      _target = target->Position();
      return;
    }
    Debug::Log("not found camera focus npc->" + NPCName);
  }
  Complete();
}

void InsCameraFocus::onFrame(int64_t /*time*/, int /*delta*/) {
  // Without a target, preparing has already completed the step, and going on would send the camera
  // to the zero default of _target.
  if (Completed()) return;

  CameraControl& camera = CameraControl::GetIns();
  // The first frame finds _isMoving false, starts the move and returns; later frames only wait for
  // the camera to stop.
  if (!std::exchange(_isMoving, true)) return camera.MoveToLocalPosition(_target, Seconds(FocusTime));
  if (!camera.IsMoving()) Complete();
}

void InsCameraFollow::doPreparePlaying() {
  CameraControl::GetIns().FollowTarget(FollowTargetOf(FindNpc(TargetName)).Get(), MMapConst::CameraFollowSpeed);
  Complete();
}

void InsCameraFollow::DoSkip() {
  Complete();
  CameraControl::GetIns().FollowTarget(nullptr, MMapConst::CameraFollowSpeed);
}

void InsCameraZoom::DoSkip() {
  Complete();
  // Zero seconds gives a skipped zoom the same final size as a played one.
  ZoomOver(0);
}

void InsCameraZoom::ZoomOver(int time) const {
  const float size = std::min(CameraSize, MMapConst::MaxOrthographicSize);
  CameraControl::GetIns().SetOrthographicSizeByMoveToAction(size, Seconds(time));
}

void InsCameraShake::doPreparePlaying() {
  CameraControl::GetIns().ShakeCamera({ShakeTime, offsetX, offsetY, Speed});
}

void InsCameraShake::onFrame(int64_t /*time*/, int /*delta*/) {
  if (!CameraControl::GetIns().IsShaking()) Complete();
}

}  // namespace Tessel
