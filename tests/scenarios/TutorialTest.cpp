#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/livestock/MapItemCattle.h"
#include "game/missions/tutorial/NewHandEvent.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/staticdata/OptionId.h"
#include "game/ui/UICollection.h"
#include "game/world/input/MapPicking.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Newcomer.h"

namespace Tessel {
namespace {

constexpr int kEgg = 201031;
constexpr int kFlour = 201041;

class Tutorial : public support::Scenario {
 protected:
  void SetUp() override { game.Start(support::Save::New); }

  void ClaimTheFirstMission() {
    game.RunFor(1);
    game.Tap("MissionItem/ClaimBtn");
  }

  // Gives the small step that the tutorial then goes on with.
  std::string LeaveAt(const std::string& smallStep) {
    player.FollowTo(smallStep);
    game.LogInAgain();
    return player.Next();
  }

  // Taps the sky, the HUD's corners and the ground, as a child would.
  void StrayAt(const std::string& smallStep) {
    player.FollowTo(smallStep);
    for (const Vec2 place : {Vec2(0.15, 0.7), Vec2(0.95, 0.08), Vec2(0.04, 0.08), Vec2(0.04, 0.3), Vec2(0.8, 0.4)}) {
      game.TapAt(place * Vec2(game.window.width, game.window.height));
      game.RunFor(0.7);
    }
    EXPECT_EQ(player.Next(), smallStep);
  }

  // The hen lesson from its spotlight on the fed hen, whom a person is to tap.
  void LeadAPersonToTheFedHen() {
    player.FollowThrough("5.5");
    ClaimTheFirstMission();
    player.FollowTo("7.11");
    player.TakeSeen();
    player.asAPerson = true;
  }

  void ExpectTheLessonEndedWithHerEgg() {
    EXPECT_EQ(game.Count(kEgg), 1);
    EXPECT_TRUE(NewHandManager::CheckNewHandOver(NewHandID::MARKET));
  }

  // Whether the running small step lights what it asks to be tapped: its target, drawn, with its middle in the hole.
  bool LightsItsTarget() const {
    const Handle<Node> target = NewHandManager::TargetUIObj();
    if (!target || !target->IsActiveInHierarchy()) return false;

    const Vec2 middle = ScreenRectOf(*target).Center();
    const Node& canvas = UICollection::GetIns().UICanvas()->GetNode();
    for (const char* cover : {"NewHandPanel/RectMask", "NewHandPanel/CircleMask"}) {
      const Handle<Node> mask = game.FindWidget(cover);
      const Handle<NewHandEvent> hole = mask ? mask->GetComponent<NewHandEvent>() : nullptr;
      if (!hole || hole->Size.x <= 0) continue;

      const Vec2 centre = Canvas::LocalToScreen(canvas, hole->CenterPos);
      const Vec2 half = glm::abs(Canvas::LocalToScreen(canvas, hole->CenterPos + hole->Size / 2.0f) - centre);
      const Vec2 away = glm::abs(middle - centre);
      if (hole->MaskType == NewHandMaskType::Circle) return glm::length(away) <= half.x;
      return away.x <= half.x && away.y <= half.y;
    }
    return false;
  }

  // Whether the building is drawn in front of the item and covers its middle.
  static bool IsDrawnOver(const MapItemBase& item, const MapItemBase& building) {
    const auto frontOf = [](const Node& drawing) {
      int front = std::numeric_limits<int>::min();
      for (const Handle<Renderer>& renderer : drawing.GetComponentsInChildren<Renderer>()) {
        front = std::max(front, renderer->SortingOrder());
      }
      return front;
    };
    const Handle<Node> its = item.MsInfo()->Display().GetNode();
    const Handle<Node> over = building.MsInfo()->Display().GetNode();
    if (!its || !over || frontOf(*over) <= frontOf(*its)) return false;

    const Vec3 middle = item.NiceMidPos();
    return std::ranges::any_of(over->GetComponentsInChildren<Renderer>(), [&](const Handle<Renderer>& renderer) {
      const Bounds& box = renderer->WorldBounds();
      return Rect::FromCorners(Vec2(box.min), Vec2(box.max)).Contains(Vec2(middle));
    });
  }

  // Where the lesson's words lie over the sprite, looked at as a grid over the words; empty where they leave it in
  // sight.
  std::string WhereTheWordsCover(const MSpriteInfo& sprite) {
    constexpr int kAcross = 16;
    constexpr int kDown = 6;
    for (const char* part : {"NewHandPanel/BackImg", "NewHandPanel/Medal"}) {
      const Rect words = ScreenRectOf(game.Widget(part));
      for (int row = 0; row < kDown; ++row) {
        for (int column = 0; column < kAcross; ++column) {
          const Vec2 point = words.Min() + words.Size() * Vec2(column + 0.5f, row + 0.5f) / Vec2(kAcross, kDown);
          for (const Ref<MSpriteInfo>& under : MapPicking::AllSpritesAt(point)) {
            if (under.Get() == &sprite) return Format("{0} covers it at {1}, {2}", part, point.x, point.y);
          }
        }
      }
    }
    return "";
  }

  static Rect ScreenRectOf(const Node& widget) {
    const Rect local = widget.GetRectTransform()->LocalRect();
    const Vec2 corner = Canvas::LocalToScreen(widget, local.Min());
    const Vec2 across = Canvas::LocalToScreen(widget, local.Max());
    return Rect::FromCorners(glm::min(corner, across), glm::max(corner, across));
  }

  support::Newcomer player{game};
};

// A screen taller than the panels are laid out for, as most tablets have.
class TutorialOnATallScreen : public Tutorial {
 protected:
  TutorialOnATallScreen() { std::tie(game.window.width, game.window.height) = std::pair(1024, 768); }

  void ExpectTheMillsTitleInSight(const std::string& smallStep) {
    const Rect title = game.Widget("ProducePanel/TitleImg").GetRectTransform()->WorldRect();
    for (const char* part : {"NewHandPanel/BackImg", "NewHandPanel/Medal", "NewHandPanel/GirlImg"}) {
      EXPECT_FALSE(game.Widget(part).GetRectTransform()->WorldRect().Overlaps(title)) << smallStep << ": " << part;
    }
  }
};

// Whatever is being placed in the market lesson stays in sight beside the lesson's words.
TEST_F(TutorialOnATallScreen, TheMarketLessonsWordsLeaveWhatIsBeingPlacedInSight) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();

  for (const char* placing : {"7.3", "7.7", "7.10"}) {
    player.FollowTo(placing);
    game.RunFor(1.5);
    game.Screenshot(Format("tutorial_placing_{0}_1024x768", placing));
    const Ref<MSpriteInfo> placed = MapMoudle::Get().EdittingSprite();
    ASSERT_TRUE(placed) << placing;

    EXPECT_EQ(WhereTheWordsCover(*placed), "") << placing;
  }
}

TEST_F(Tutorial, LeadsANewcomerFromTheOpeningStoryToTheFirstEgg) {
  player.takesPictures = true;
  player.FollowThrough("5.5");
  EXPECT_EQ(player.TakeSeen(), "1.1 1.2 2.1 2.2 3.1 3.2 3.3 3.4 4.1 4.2 4.3 4.4 4.5 4.6 4.7 5.1 5.2 5.3 5.4 5.5");
  EXPECT_EQ(GameManager::Level(), 2);

  ClaimTheFirstMission();
  game.WaitFor(UIPanel::MissionRewardShow);
  game.RunFor(0.7);
  game.Screenshot("mission_rewards");

  player.FollowThrough("8.3");
  EXPECT_EQ(player.TakeSeen(), "6.1 6.2 6.3 7.1 7.2 7.3 7.4 7.5 7.6 7.7 7.8 7.9 7.10 7.11 7.12 7.13 8.1 8.2 8.3");

  game.LogInAgain();
  game.RunFor(3);
  EXPECT_FALSE(NewHandManager::IsGuilding());
  EXPECT_EQ(game.Count(kFlour), 1);
  EXPECT_EQ(game.Count(kEgg), 1);
}

// A person strokes the sickle and the seed the way the hand went a moment before: a field left over would send the
// lesson back a small step.
TEST_F(Tutorial, LeadsAPersonThroughTheOpeningWithoutARepeat) {
  player.asAPerson = true;
  player.FollowThrough("5.5");
  EXPECT_EQ(player.TakeSeen(), "1.1 1.2 2.1 2.2 3.1 3.2 3.3 3.4 4.1 4.2 4.3 4.4 4.5 4.6 4.7 5.1 5.2 5.3 5.4 5.5");
}

TEST_F(Tutorial, TheSowingHandTakesTheSeedFromTheTray) {
  player.FollowTo("4.4");
  Node& seed = game.Widget("SelectCropPanel/CropItem/Icon");
  game.PlaceOf(seed);
  const Rect onScreen = ScreenRectOf(seed);

  const Vec2 grip = player.WatchTheHand().front();
  EXPECT_TRUE(onScreen.Contains(grip)) << "the hand starts at " << grip.x << ", " << grip.y << ", away from the seed";
}

// A quick sweep on a slow machine: the frames see the finger a field or more from where it was the frame before, and
// every field on the way between is worked all the same.
TEST_F(Tutorial, AQuickStrokeOnASlowMachineWorksEveryFieldItCrosses) {
  // The places that the frames see, evenly along the way the hand went.
  constexpr int kFramesOfTheSweep = 6;
  for (const auto& [stroke, next] : {std::pair{"4.2", "4.3"}, {"4.4", "4.5"}}) {
    player.FollowTo(stroke);
    const std::vector<Vec2> watched = player.WatchTheHand();
    std::vector<Vec2> seen;
    for (int frame = 0; frame <= kFramesOfTheSweep; ++frame)
      seen.push_back(watched[(watched.size() - 1) * frame / kFramesOfTheSweep]);
    player.DragAlong(seen);
    EXPECT_EQ(player.Next(), next) << "the stroke of " << stroke << " left a field";
  }
}

// The lesson points at the mission button while its banner slides out, and the arrow must not lie on the banner's
// words.
TEST_F(Tutorial, TheArrowAtTheMissionButtonLeavesItsBannerInSight) {
  for (const char* smallStep : {"5.1", "5.5"}) {
    player.FollowTo(smallStep);
    game.RunUntil([&] { return game.IsShown("MissionBtn/GreenMask"); }, 10);
    game.RunFor(0.6);
    game.Screenshot(Format("tutorial_banner_{0}", smallStep));

    const Rect words = game.Widget("MissionBtn/GreenLbl").GetRectTransform()->WorldRect();
    for (int frame = 0; frame < 30; ++frame) {
      const Rect arrow = game.Widget("NewHandPanel/Arrow_UV/Pointer").GetRectTransform()->WorldRect();
      EXPECT_FALSE(arrow.Overlaps(words)) << smallStep << ", frame " << frame;
      game.RunFrames(1);
    }
  }
}

// The mill lesson speaks above the panel's title, and the slot stops asking for a recipe the moment one is dropped
// on it, although its timer comes only after the recipe has gone in.
TEST_F(TutorialOnATallScreen, TheMillLessonLeavesThePanelsTitleInSightAndTheDroppedRecipeIsNotAskedForAgain) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  player.FollowTo("6.2");
  game.Screenshot("tutorial_mill_1024x768");
  ExpectTheMillsTitleInSight("6.2");

  player.DragAlong(player.WatchTheHand());
  for (int frame = 0; frame < 30; ++frame) {
    ASSERT_FALSE(game.IsShown("ProducePanel/Invitation")) << "frame " << frame;
    game.RunFrames(1);
  }
  EXPECT_EQ(player.Next(), "6.3");
  game.Screenshot("tutorial_mill_speed_up_1024x768");
  EXPECT_TRUE(game.IsShown("ProducePanel/InProTimerRoot"));
  ExpectTheMillsTitleInSight("6.3");
}

// The lesson's last small step can end without a tap on the mission button, as when something closes the running
// step. From then on an arrow points at the button until it is tapped: the button's own at once, and the assistant's
// once it has looked round.
TEST_F(Tutorial, TheMissionButtonIsPointedAtAfterTheLessonsLastWordUntilItIsTapped) {
  constexpr double kLongerThanAnyCountedArrow = 8;
  constexpr double kGlance = 0.5;
  const auto isPointedAt = [&] {
    return game.IsShown("MissionBtn/ArrowImg") || game.IsShown("MissionBtn/MissionArrow");
  };
  player.FollowTo("5.5");
  game.RunFor(1);
  NewHandManager::CloseNewHand();
  EXPECT_TRUE(game.IsShown("MissionBtn/ArrowImg"));
  for (double waited = 0; waited < kLongerThanAnyCountedArrow; waited += kGlance) {
    ASSERT_TRUE(isPointedAt()) << "after " << waited << " s";
    game.RunFor(kGlance);
  }

  game.Tap("MissionBtn");
  game.WaitFor(UIPanel::Mission);
  EXPECT_FALSE(isPointedAt());
}

// Whenever the fed hen lays, before the person taps her, while the speed-up is lit or long before, the lesson ends
// with her egg.
TEST_F(Tutorial, APersonWhoTapsTheFedHenAtOnceEndsTheLessonWithHerEgg) {
  LeadAPersonToTheFedHen();
  player.FollowThrough("8.3");
  EXPECT_EQ(player.TakeSeen(), "7.11 7.12 7.13 8.1 8.2 8.3");
  ExpectTheLessonEndedWithHerEgg();
}

// Her speed-up tip goes when she lays, and the lesson goes on to her egg by itself, where its light stayed on the
// grass beside her with the hand pointing into it.
TEST_F(Tutorial, APersonWhoseHenLaysWhileTheSpeedUpIsLitEndsTheLessonWithHerEgg) {
  LeadAPersonToTheFedHen();
  player.FollowTo("7.12");
  EXPECT_TRUE(LightsItsTarget()) << "at 7.12";
  const Ref<MapItemCattle> hen = NewHandTargets::Animal();
  game.RunUntil([&] { return hen->ProductCnt() > 0; });

  EXPECT_EQ(player.Next(), "7.13");
  EXPECT_TRUE(LightsItsTarget()) << "at 7.13";
  game.Screenshot("tutorial_hen_laid_while_lit");
  player.FollowThrough("8.3");
  EXPECT_EQ(player.TakeSeen(), "7.11 7.13 8.1 8.2 8.3");
  ExpectTheLessonEndedWithHerEgg();
}

// Long enough for the fed hen to lay her first egg.
TEST_F(Tutorial, APersonWhoTakesTheirTimeOverTheFedHenStillEndsTheLessonWithHerEgg) {
  constexpr double kSlowReadingSeconds = 30;
  LeadAPersonToTheFedHen();
  game.RunFor(kSlowReadingSeconds);
  player.FollowThrough("8.3");
  EXPECT_EQ(player.TakeSeen(), "7.11 8.1 8.2 8.3");
  ExpectTheLessonEndedWithHerEgg();
}

TEST_F(Tutorial, ResumesAtWhatIsLeftToDoAfterLoggingInAgain) {
  const std::pair<const char*, const char*> opening[] = {{"1.2", "1.1"}, {"2.1", "2.1"}, {"3.2", "3.1"}, {"3.4", "3.3"},
                                                         {"4.2", "4.1"}, {"4.4", "4.3"}, {"4.6", "4.5"}, {"4.7", "5.1"},
                                                         {"5.3", "5.1"}, {"5.5", "5.5"}};
  for (const auto& [left, resumed] : opening) EXPECT_EQ(LeaveAt(left), resumed);
  player.FollowThrough("5.5");
  ClaimTheFirstMission();

  const std::pair<const char*, const char*> farm[] = {{"6.2", "6.1"},   {"6.3", "6.1"},  {"7.3", "7.1"},
                                                      {"7.6", "7.4"},   {"7.10", "7.8"}, {"7.12", "7.11"},
                                                      {"7.13", "7.13"}, {"8.2", "8.1"}};
  for (const auto& [left, resumed] : farm) EXPECT_EQ(LeaveAt(left), resumed);
  player.FollowThrough("8.3");
  EXPECT_EQ(game.Count(kEgg), 1);
}

TEST_F(Tutorial, GoesOnWhenATargetNeverComes) {
  player.FollowTo("1.1");
  NewHandManager::CloseNewHand();

  // Nobody has opened the repair panel, whose button this small step waits for.
  NewHandManager::TryPushNewHand2TaskQueue(NewHandID::REPAIR_ORDER, 2, /*force=*/true, /*rightNow=*/true);
  EXPECT_EQ(player.Next(), "1.1");
  EXPECT_TRUE(NewHandManager::CheckNewHandOver(NewHandID::REPAIR_ORDER));
  EXPECT_EQ(game.Errors().Take("STEP==3,SMALL_STEP==2"), 1);
}

TEST_F(Tutorial, GoesOnToTheMarketWhenTheFlourWasMilledInThePlayersAbsence) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  player.FollowTo("6.3");
  game.SkipTime(3600);
  game.LogInAgain();
  EXPECT_EQ(player.Next(), "7.1");
  player.FollowThrough("8.3");
}

TEST_F(Tutorial, StrayTapsAndHalfStrokesDoNotLoseTheWay) {
  // Low on the left, on every screen.
  const Vec2 awayFromTheTrees{100.0f / 1280, 600.0f / 720};
  player.FollowTo("1.1");
  for (int miss = 1; miss <= 3; ++miss) {
    EXPECT_EQ(player.Next(), "1.1");
    game.TapAt(Screen::Size() * awayFromTheTrees);
    game.RunFor(2);
  }
  EXPECT_EQ(player.Next(), "1.2") << "the third miss counts as a hit";

  for (const auto& [stroke, repeated] : {std::pair{"4.2", "4.1"}, {"4.4", "4.3"}}) {
    StrayAt(stroke);
    std::vector<Vec2> path = player.WatchTheHand();
    path.resize(path.size() * 2 / 3);
    player.DragAlong(path);
    EXPECT_EQ(player.Next(), repeated);
  }

  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  for (const char* uncovered : {"6.2", "7.2", "7.3", "7.6", "7.7", "7.9", "7.10"}) {
    StrayAt(uncovered);

    // The tick fetches a building back that has been moved to where it cannot stand.
    if (!game.IsShown("NewHandPanel/HandImg")) game.Tap("Menu5");
  }
  player.FollowThrough("8.3");
}

// A hen dropped on the hen house's roof stood on the free ground behind it, hidden under the roof, and the lesson went
// on to feed a hen that could not be seen. The tick fetches her out to where she can.
TEST_F(Tutorial, AHenDroppedOnTheHenHouseIsLetOutWhereSheCanBeSeen) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  player.FollowTo("7.6");
  const Ref<MapItemBase> house = NewHandTargets::OptionBuilding(OptionId::OP_NEWHAND_ANIMAL_HOME_ID);
  game.Drag(game.PlaceOf(game.Widget("MarketItem/DragPart")), game.OnScreen(house->MidPos()), 1);
  EXPECT_EQ(player.Next(), "7.7");
  game.TapAsAPerson("Menu5");
  if (player.Next() == "7.7") game.TapAsAPerson("Menu5");

  EXPECT_EQ(player.Next(), "7.8");
  const Ref<MapItemCattle> hen = NewHandTargets::Animal();
  ASSERT_TRUE(hen);
  game.Screenshot("tutorial_hen_let_out_beside_her_house");
  EXPECT_FALSE(IsDrawnOver(*hen, *house)) << "she stands behind the hen house";
  player.FollowThrough("8.3");
}

// The hen walks about her house once she is let out, and she could be behind the dock's airship by the time the lesson
// lit her with "Tap her": the light lay on the airship, with no hen to be seen. She is set down where she was let out.
TEST_F(Tutorial, AHenWhoWalkedBehindTheAirshipIsBackInSightWhenTheLessonAsksForATapOnHer) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  player.FollowThrough("7.10");
  const Ref<MapItemCattle> hen = NewHandTargets::Animal();
  const Ref<MapItemBase> dock = NewHandTargets::Scene().FindItemByTag("dock", MSpriteType::Building);
  ASSERT_TRUE(hen && dock);
  const Ref<MSpriteInfo> at = dock->MsInfo();
  // Beyond the dock's own cells, on the grass that its airship hides.
  for (int behind = 6; behind < 16 && !IsDrawnOver(*hen, *dock); ++behind) {
    hen->Teleport(at->RowIndex() + behind, at->ColIndex() + behind);
    hen->StopAI();
    game.RunFrames(1);
  }
  ASSERT_TRUE(IsDrawnOver(*hen, *dock)) << "no cell behind the airship";

  player.asAPerson = true;
  EXPECT_EQ(player.Next(), "7.11");
  game.Screenshot("tutorial_hen_back_from_behind_the_airship");
  EXPECT_FALSE(IsDrawnOver(*hen, *dock)) << "she stands behind the airship";
  player.FollowThrough("8.3");
  ExpectTheLessonEndedWithHerEgg();
}

// A hen dropped under the lesson's words lay under "Tap the tick to let her out.", and the player was to let out a hen
// they could not see. She is fetched out from under the words before the tick is asked for: once the finger has let
// go of her, since one that still held her over the words dragged her back under them from where she was fetched to.
TEST_F(Tutorial, AHenDroppedUnderTheLessonsWordsIsInSightBeforeTheTick) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  player.FollowTo("7.6");
  const Rect words = ScreenRectOf(game.Widget("NewHandPanel/BackImg"));
  game.PressAt(game.PlaceOf(game.Widget("MarketItem/DragPart")));
  game.MoveFingerTo(words.Center() - Vec2(words.Size().x / 4, 0), 1);
  game.RunFor(1);
  game.MoveFingerTo(words.Center(), 0.3);
  game.Release();
  EXPECT_EQ(player.Next(), "7.7");
  game.RunFor(1.5);
  game.Screenshot("tutorial_hen_dropped_under_the_words");
  const Ref<MSpriteInfo> hen = MapMoudle::Get().EdittingSprite();
  ASSERT_TRUE(hen);
  EXPECT_EQ(WhereTheWordsCover(*hen), "");

  game.TapAsAPerson("Menu5");
  EXPECT_EQ(player.Next(), "7.8") << "the first tap on the tick let her out";
  player.FollowThrough("8.3");
  ExpectTheLessonEndedWithHerEgg();
}

// The market lesson gives the hen house, the hen and the feeder, and its bar says so.
TEST_F(Tutorial, TheMarketLessonSaysItsPurchasesAreFreeAndChargesNothing) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  player.FollowTo("7.1");
  const int gold = game.Count(kGoldId);

  for (const char* placing : {"7.3", "7.7", "7.10"}) {
    player.FollowTo(placing);
    game.RunFor(1.5);
    game.Screenshot(Format("tutorial_free_{0}", placing));
    EXPECT_EQ(game.TextOf("BuildPlacePanel/PriceTxt"), "Free") << placing;
    EXPECT_FALSE(game.IsShown("BuildPlacePanel/PriceIcon")) << placing;
  }
  player.FollowThrough("8.3");
  EXPECT_EQ(game.Count(kGoldId), gold);

  // Past the lesson, the same bar asks for the price again.
  const Vec2 freeCell = game.PlaceOfCell({28, 62});
  game.Tap("ShopBtn");
  game.WaitFor(UIPanel::Market);
  game.RunFor(1.5);
  game.Drag(game.PlaceOf(game.Widget("MarketItem/DragPart")), freeCell, 1);
  game.WaitFor(UIPanel::BuildPlace);
  game.RunFor(1.5);
  game.Screenshot("tutorial_free_after");
  EXPECT_EQ(game.TextOf("BuildPlacePanel/BuyTxt"), "Buy");
  EXPECT_GT(ParseInt(game.TextOf("BuildPlacePanel/PriceTxt")), 0);
  EXPECT_TRUE(game.IsShown("BuildPlacePanel/PriceIcon"));
}

// The hen house dropped beside the workshop, on a spot the lesson called fine, was taken away to the lesson's own spot
// by the first tap on the tick, and only a second tap built it.
TEST_F(Tutorial, AHenHouseOnAFineSpotIsBuiltThereByTheFirstTapOnTheTick) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  player.FollowTo("7.2");
  std::vector<Vec2> path = player.WatchTheHand();
  path.back().x += 60;
  game.DragAsAPerson(path);
  EXPECT_EQ(player.Next(), "7.3");
  game.RunFor(1);
  ASSERT_TRUE(MapMoudle::Get().BuildingPlantState());

  game.TapAsAPerson("Menu5");
  game.Screenshot("tutorial_hen_house_built_where_dropped");
  EXPECT_EQ(player.Next(), "7.4") << "the first tap moved the hen house";
  player.FollowThrough("8.3");
}

// A hen house dropped on the workshop stands on a red spot, and the lesson praised it as a fine one. The tick takes it
// to a spot that turns green, and a second tap builds it there.
TEST_F(Tutorial, AHenHouseDroppedOnTheWorkshopIsNotCalledAFineSpot) {
  player.FollowThrough("5.5");
  ClaimTheFirstMission();
  player.FollowTo("7.2");
  const Ref<MapItemBase> workshop = game.MapObject("workshop");
  game.Drag(game.PlaceOf(game.Widget("MarketItem/DragPart")), game.OnScreen(workshop->BottomPos()), 1);
  EXPECT_EQ(player.Next(), "7.3");
  game.RunFor(1.5);
  game.Screenshot("tutorial_hen_house_on_the_workshop");
  ASSERT_FALSE(MapMoudle::Get().BuildingPlantState()) << "the hen house stands on a free spot";
  EXPECT_THAT(game.TextOf("NewHandPanel/DescText"), testing::Not(testing::HasSubstr("fine")));

  game.TapAsAPerson("Menu5");
  game.RunFor(1);
  EXPECT_TRUE(MapMoudle::Get().BuildingPlantState()) << "the tick left the hen house on the workshop";
  game.TapAsAPerson("Menu5");
  EXPECT_EQ(player.Next(), "7.4");
  player.FollowThrough("8.3");
}

}  // namespace
}  // namespace Tessel
