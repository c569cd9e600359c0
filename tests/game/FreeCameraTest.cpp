/*
 * Tests the over-shoulder camera and the virtual keys without a running game. A stub entity
 * supplies position and facing, the mode manager activates the controller, and its OnFrame places
 * the rig, whose position is then compared. The camera must be bound and the follow target set
 * before the first frame.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/world/camera/free/CameraControllerManager.h"
#include "game/world/camera/free/OverShoulderCameraController.h"
#include "game/world/input/BaseInputController.h"

namespace Tessel {
namespace {

struct Walker : ISceneEntity {
  Vec3 Position() const override { return place; }
  float FaceDirection() const override { return face; }
  void SetFaceDirection(float direction) override { face = direction; }
  Vec3 Forward() const override { return {}; }
  void MoveTo(Vec3 point) override { place = point; }
  void MoveOffset(Vec3 offset) override { place += offset; }
  void SetPosition(float, float, float, float) override {}
  void FixPosition(float, float) override {}

  // Off the origin, so a camera that ignored the entity's position would be noticed.
  Vec3 place{1, 0, 2};
  float face = 0;
};

TEST(FreeCamera, StaysBehindTheEntityUntilItsModeIsLeft) {
  const Handle<Node> rig = Node::Create("Rig");
  Node::Create("VRCameraLeft", rig.Get())->GetOrAddComponent<Camera>();
  const auto controller = MakeRef<OverShoulderCameraController>();
  CameraControllerManager modes;
  modes.RegCameraController(CameraMode::MODE_OVERSHOULDER, controller);
  modes.ChangeCameraMode(CameraMode::MODE_OVERSHOULDER);

  const auto walker = MakeRef<Walker>();
  modes.ActiveCamera()->BindCamera(MakeRef<VRCamera>(*rig));
  controller->InitOptions(/*fov=*/35, /*distance=*/10, /*elevation=*/0, /*appendy=*/3);
  controller->InitFollow(walker.Get());
  controller->OnFrame(0, 0);
  // Facing 0 looks along +z, so 10 behind z = 2 is -8, and appendy lifts y from 0 to 3.
  EXPECT_LT(glm::distance(rig->LocalPosition(), Vec3(1, 3, -8)), 1e-4f);

  // The direction is in radians. A quarter turn faces +x, which puts the camera at x = 1 - 10 =
  // -9.
  walker->SetFaceDirection(90 / kRadToDeg);
  controller->OnFrame(0, 0);
  EXPECT_LT(glm::distance(rig->LocalPosition(), Vec3(-9, 3, 2)), 1e-4f);

  modes.ChangeCameraMode(CameraMode::MODE_NONE);
  EXPECT_FALSE(controller->IsActive());
  rig->DestroyNow();
}

TEST(VirtualKeys, AKeyPressedFromOutsideLastsUntilTheNextCheck) {
  BaseInputController input;
  input.ChangeKeyStatus(Key::MouseLeft, true);
  input.ChangeKeyStatus(Key::F11, true);
  // The left mouse button also presses Common and Weapon1, whereas F11 does not react to a press
  // from outside.
  EXPECT_TRUE(input.MouseLeft().Pressed && input.Common().Pressed && input.Weapon1().Pressed);
  EXPECT_FALSE(input.F11().Pressed);

  input.CheckInputState(0, 0);
  EXPECT_FALSE(input.MouseLeft().Pressed || input.Common().Pressed || input.Weapon1().Pressed);
}

}  // namespace
}  // namespace Tessel
