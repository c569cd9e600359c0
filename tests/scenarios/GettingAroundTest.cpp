/*
 * Checks walking and the camera in the map of a started game. One test taps a cell and waits for
 * the player to reach it; the other drags the view, lets it settle and then asks for a zoom beyond
 * the limit.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;
using GettingAround = support::Scenario;

TEST_F(GettingAround, PlayerWalksToTheTappedCell) {
  game.Start(Save::AfterTutorial);
  const Ref<MSpriteInfo> player =
      GameManager::GetSceneModule().CurSceneInfo()->GetMainPlayer(/*needCreate=*/true, /*needShow=*/true)->MsInfo();
  // Worked out before the tap, since the player's row changes while walking: from row 40 the goal
  // stays row 37.
  const GridIndex goal{player->RowIndex() - 3, player->ColIndex()};

  game.TapCell(goal);
  game.RunUntil([&] { return GridIndex{player->RowIndex(), player->ColIndex()} == goal; }, 5);
  game.Screenshot("walked");
}

TEST_F(GettingAround, CameraFollowsADragAndZoomsWithinItsLimits) {
  game.Start(Save::AfterTutorial);
  const Handle<Camera> camera = MapCommon::GetSceneCamera();
  const float startX = camera->GetNode().Position().x;

  game.Drag(Screen::Size() * 0.5f, Screen::Size() * Vec2(0.3f, 0.5f));
  game.RunFor(1);
  EXPECT_GT(camera->GetNode().Position().x, startX + 1);
  EXPECT_FALSE(CameraControl::GetIns().IsMoving());

  // A size of 1 is asked for, but the camera must stop at the minimum.
  CameraControl::GetIns().SetOrthographicSizeByMoveToAction(1, 0.5f);
  game.RunFor(1);
  EXPECT_EQ(camera->OrthographicSize(), MMapConst::MinOrthographicSize);
}

}  // namespace
}  // namespace Tessel
