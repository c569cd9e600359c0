/*
 * Moves one hen over a 30 by 30 meadow and checks where its AI takes it. Tests append missions or
 * swap in another AI, push time forward with Run, then read the cell or offset from the shared
 * sprite. No real time passes, so a walk's length is counted in frames of 20 ms. The strolls skip
 * the AI and ask the path finder directly.
 */
#include "game/behaviour/MapGridUtils.h"
#include "game/behaviour/ambient/AmbientAIs.h"
#include "game/behaviour/characters/HumanAI.h"
#include "game/behaviour/missions/AIMissions.h"
#include "tests/game/support/MapFixture.h"

namespace Tessel {

namespace {

class Walker : public HumanAI {
 public:
  using HumanAI::HumanAI;
  void changeState(const std::string& name) override { clip = name; }

  std::string clip;
};

class Creatures : public MapFixture {
 protected:
  Creatures() {
    MakeMeadow(30, 30);
    hen = Put(kHen, 15, 15);
    // The callback goes through the onMoving member, so a test can set it after the AI is built.
    // An empty Action does nothing when called.
    ai = MakeRef<Walker>(*hen, *map, Action([this] { onMoving(); }));
  }

  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) ai->onFrameUpdate(0, 20);
  }
  // Gives the row first, whereas walk paths give the column first: a path ending at {18, 15} ends
  // in Cell {15, 18}.
  GridIndex Cell() const { return {hen->RowIndex(), hen->ColIndex()}; }

  Ref<MSpriteInfo> hen;
  Ref<AbstractAI> ai;
  Action onMoving;
};

TEST_F(Creatures, WalkKeepsItsPaceAcrossCells) {
  ai->appendMission(AIMissions::Walk({{15, 15}, {16, 15}, {17, 15}, {18, 15}}));
  // Three cells take more than 26 frames (520 ms) and at most 27 (540 ms), so the last cell is
  // entered on the next frame.
  Run(26);
  EXPECT_EQ(Cell(), (GridIndex{15, 17}));
  EXPECT_EQ(ai.As<Walker>()->clip, "walk_u");
  Run(1);
  EXPECT_EQ(Cell(), (GridIndex{15, 18}));
  EXPECT_TRUE(ai->IsNothingCanDo());
}

TEST_F(Creatures, StopFinishesOnlyAStepThatIsUnderWay) {
  const GridPath path = {{15, 15}, {15, 14}, {15, 13}};
  ai->appendMission(AIMissions::Walk(path));
  // No frame has run since the walk was appended, so there is no step to finish and the hen stays
  // put.
  ai->forceStopMission();
  EXPECT_EQ(Cell(), (GridIndex{15, 15}));

  // This stop comes from inside a step. The step to row 14 is completed, and the one to row 13 is
  // dropped although 50 frames would suffice for both.
  onMoving = Action([this] { ai->forceStopMission(); });
  ai->appendMission(AIMissions::Walk(path));
  Run(50);
  EXPECT_EQ(Cell(), (GridIndex{14, 15}));
  EXPECT_EQ(ai.As<Walker>()->clip, "idle_r");
}

TEST_F(Creatures, CrabAndCockRetraceEveryWalk) {
  // The offset is part of the place, so a hen shifted within its cell is not taken to be home.
  // Rounding to units of 16 forgives small remainders.
  const auto place = [this] { return std::tuple(hen->RowIndex(), hen->ColIndex(), RoundToInt(hen->OffsetX() / 16)); };
  const auto isWalking = [this] { return ai->CurMission() && ai->CurMission()->MissionType() != AIMissionType::Idle; };
  const auto placeAfterAWalk = [&] {
    while (!isWalking()) Run(1);
    while (isWalking()) Run(1);
    return place();
  };

  const auto home = place();
  for (const bool isCrab : {true, false}) {
    // The cast gives both branches a common type. The cock starts from home because the crab's
    // last walk led back there.
    ai = isCrab ? Ref<AbstractAI>(MakeRef<CrabAI>(*hen, *map)) : MakeRef<CockAI>(*hen, *map);
    for (int trip = 0; trip < 5; ++trip) {
      EXPECT_NE(placeAfterAWalk(), home);
      EXPECT_EQ(placeAfterAWalk(), home);
    }
  }
}

TEST_F(Creatures, ButterflyStaysNearItsPoint) {
  ai = MakeRef<ButterflyAI>(*hen, *map);
  float farthest = 0;
  for (int second = 0; second < 600; ++second) {
    Run(50);
    farthest = std::max(farthest, glm::length(Vec2(hen->OffsetX(), hen->OffsetY())));
  }
  EXPECT_GT(farthest, 50);
  EXPECT_LT(farthest, 1000);
}

// Strolls run along a row or a column, and keep clear of what ends them.
TEST_F(Creatures, StrollsRunStraightAndStopShortOfWater) {
  constexpr int kFrom = 22;
  constexpr int kHomeFarAway = 2;
  const auto stroll = [this](int homeRow, int homeCol) {
    GridPath path;
    EXPECT_TRUE(MapGridUtils::detectSimplePath(*grid, kFrom, kFrom, homeRow, homeCol, /*minDist=*/2, /*maxDist=*/5,
                                               /*movingScope=*/12, MapGridUtils::kAvoidAllObjects, path));
    return path;
  };

  for (int walk = 0; walk < 40; ++walk) {
    const GridPath path = stroll(kFrom, kFrom);
    // The path includes its start cell, so 4 to 6 entries are three to five steps. These asserts
    // also guard the indexing of path[1] below.
    ASSERT_GE(path.size(), 4);
    ASSERT_LE(path.size(), 6);
    for (size_t i = 1; i < path.size(); ++i) EXPECT_EQ(path[i] - path[i - 1], path[1] - path[0]);
    EXPECT_EQ(std::abs(path[1].x - path[0].x) + std::abs(path[1].y - path[0].y), 1);
  }

  // Far from home it heads that way first: up the rows it meets water at once, along the columns after six cells.
  Put(kWater, kFrom - 2, kFrom);
  // Home is 20 cells off, beyond the scope of 12. Up the rows only one cell is free, short of
  // minDist 2, so the stroll must turn along the columns.
  Put(kWater, kFrom, kFrom - 7);
  for (int walk = 0; walk < 10; ++walk) {
    EXPECT_EQ(stroll(kHomeFarAway, kHomeFarAway), (GridPath{{kFrom, kFrom}, {kFrom - 1, kFrom}, {kFrom - 2, kFrom}}));
  }
}

}  // namespace

}  // namespace Tessel
