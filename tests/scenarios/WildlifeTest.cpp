/*
 * Watches the map's small creatures through their model rather than the picture. Each test starts
 * from the after-tutorial save, finds a creature by kind, brings it into view and runs the game
 * until its state string begins with the expected clip name. Cell and offset, read after those
 * waits, then tell whether it has moved.
 */
#include <gtest/gtest.h>

#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MDecoEffectInfo.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

class Wildlife : public support::Scenario {
 protected:
  void SetUp() override { game.Start(support::Save::AfterTutorial); }

  // The map's first creature of that kind, in view.
  Ref<MDecoEffectInfo> Watch(MDecoEffectType kind) {
    const auto map = MapHelper::CurMapData();
    for (int i = 0; i < map->DecoEffectCount(); ++i) {
      Ref<MDecoEffectInfo> creature = map->getDecoEffectAt(i);
      if (creature->GetEffectType() != kind) continue;

      // Called for its scrolling alone; the screen point it returns is not needed here.
      game.PlaceOfCell({creature->RowIndex(), creature->ColIndex()});
      return creature;
    }
    game.Fail("the map has no such creature");
  }

  void WaitForClip(const MDecoEffectInfo& creature, std::string_view prefix) {
    game.RunUntil([&] { return creature.BuildingStateString().starts_with(prefix); }, 120);
  }
};

TEST_F(Wildlife, CrabsAndCocksWalkAndRestByTurns) {
  for (const MDecoEffectType kind : {MDecoEffectType::Crab, MDecoEffectType::Cock}) {
    const Ref<MDecoEffectInfo> creature = Watch(kind);
    const auto place = [&] {
      // Steps of 32 keep small shifts from counting as a move: offsets of 33 and 40 both give 1,
      // while 70 gives 2.
      return std::tuple(creature->RowIndex(), creature->ColIndex(), RoundToInt(creature->OffsetX() / 32));
    };
    const auto placeAfterAWalk = [&] {
      // Waiting for a walk first makes the second call end after a new walk, not at once in the
      // same rest.
      WaitForClip(*creature, "walk_");
      WaitForClip(*creature, "idle_");
      return place();
    };

    const auto first = placeAfterAWalk();
    game.Screenshot(kind == MDecoEffectType::Crab ? "wildlife_crab" : "wildlife_cock");
    EXPECT_NE(placeAfterAWalk(), first);
  }
}

TEST_F(Wildlife, GullsAndButterfliesFlapAndGlide) {
  for (const MDecoEffectType kind : {MDecoEffectType::Seagull, MDecoEffectType::Buttlefly}) {
    const Ref<MDecoEffectInfo> creature = Watch(kind);
    WaitForClip(*creature, "flying");
    WaitForClip(*creature, "gliding");
    EXPECT_NE(Vec2(creature->OffsetX(), creature->OffsetY()), Vec2());
  }
  game.Screenshot("wildlife_butterfly");
}

}  // namespace
}  // namespace Tessel
