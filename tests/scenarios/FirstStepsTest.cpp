/*
 * Plays the first things a player does on the home island: moving the view, walking and cutting a
 * tree. Each test starts from the save after the tutorial, notes the state it will compare with,
 * acts through taps and drags, and lets game time pass before it looks. The helpers read the
 * player's cell, the fog and the camera straight from the game.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

constexpr int kWood = 201001;

class FirstSteps : public support::Scenario {
 protected:
  GridIndex PlayerCell() {
    const Ref<MSpriteInfo> player =
        game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false)->MsInfo();
    return {player->RowIndex(), player->ColIndex()};
  }

  static int CellsUnderFog() {
    constexpr int kMapSide = 128;
    int count = 0;
    // One counter covers the whole square map, split into row and column: cell 300 is row 2,
    // column 44, as 300 = 2 * 128 + 44.
    for (int cell = 0; cell < kMapSide * kMapSide; ++cell)
      count += GameWorld::GetIns().IsFog(cell / kMapSide, cell % kMapSide);
    return count;
  }

  static float CameraX() { return Camera::Main()->GetNode().Position().x; }
};

TEST_F(FirstSteps, TheViewGlidesAfterADragAndTheWheelZooms) {
  game.Start(Save::AfterTutorial);
  game.RunFor(1);
  game.Screenshot("first_island");

  const float startX = CameraX();
  game.Drag(Screen::Size() * 0.5f, Screen::Size() * Vec2(0.4f, 0.5f), 0.15);
  // Taken right at the release, so that the later comparison sees only the movement that goes on
  // by itself.
  const float releasedX = CameraX();
  game.RunFor(1);
  EXPECT_GT(releasedX, startX);
  EXPECT_GT(CameraX(), releasedX);

  const float size = Camera::Main()->OrthographicSize();
  game.TurnWheel(2);
  game.RunFor(1);
  EXPECT_LT(Camera::Main()->OrthographicSize(), size);
}

TEST_F(FirstSteps, TheCharacterWalksRoundWhatIsInTheWay) {
  game.Start(Save::AfterTutorial);
  constexpr GridIndex kBehindTheFence{28, 34};
  const auto isOnTheFence = [](GridIndex cell) { return cell.Row == 30 && cell.Col >= 32 && cell.Col <= 45; };

  game.TapCell(kBehindTheFence);
  // Stepping on a fence cell ends the wait too, so a walk straight through fails at once on the
  // next line.
  game.RunUntil([&] { return PlayerCell() == kBehindTheFence || isOnTheFence(PlayerCell()); }, 20);
  EXPECT_EQ(PlayerCell(), kBehindTheFence);
}

TEST_F(FirstSteps, ACutTreeGivesWoodLiftsTheFogAndStaysGone) {
  game.Start(Save::AfterTutorial);
  const int strength = game.Count(kPhyId);
  const int wood = game.Count(kWood);
  const int fog = CellsUnderFog();

  game.TapMapObject("oak1");
  game.RunFor(1);
  game.Screenshot("first_tip");
  game.Tap("ResourcePhyItem/BackImg");
  game.RunUntil([&] { return game.Count(kPhyId) < strength; });
  game.RunFor(0.6);
  game.Screenshot("first_wood");

  game.RunUntil([&] { return !game.HasMapObject("oak1") && CellsUnderFog() < fog; });
  game.RunFor(3);
  game.Screenshot("first_cleared");
  const int gathered = game.Count(kWood);
  EXPECT_GT(gathered, wood);

  // Login again shows that the cleared tree, the wood and the fog were kept and not just changed
  // on the screen.
  game.LogInAgain();
  EXPECT_FALSE(game.HasMapObject("oak1"));
  EXPECT_EQ(game.Count(kWood), gathered);
  EXPECT_LT(CellsUnderFog(), fog);
}

}  // namespace
}  // namespace Tessel
