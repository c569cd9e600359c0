// Companions, the candy jar, hunting, collections and surveys.
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/events/candy/CandyManager.h"
#include "game/events/hunting/HuntingInfoItem.h"
#include "game/events/hunting/HuntingModule.h"
#include "game/events/partner/MapItemPartnerAnimal.h"
#include "game/events/partner/PartnerManager.h"
#include "game/events/partner/PartnerModule.h"
#include "game/events/survey/SurveyModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

constexpr int kFox = 203111;
constexpr int kRabbit = 203112;
constexpr int kPuppy = 203113;
constexpr int kThicket = 202021;
constexpr int kGoldenChest = 202033;
constexpr int kBone = 360105;
constexpr int kIdol = 360107;
// The kinds of clearing that PlaceOfAnotherClearing tries, in this order.
constexpr int kHomesClearings[] = {1, 2, 3, 11, 12, 13};

using engine::Rect;
using engine::Screen;
using engine::Vec2;

// Starts a scenario from a save given as text and holds the steps that several suites share. The
// suites further down that need nothing more are aliases of this class, which gives their tests a
// suite name of their own.
class Pastimes : public support::Scenario {
 protected:
  // `groups` are members of the save.
  void StartWith(std::string_view groups) {
    // Doubled braces stand for single ones, so the groups are wrapped in one pair. They must come
    // without outer braces and be separated by commas.
    game.Start(support::Save::AfterTutorial, Format("{{{0}}}", groups));
    game.RunFor(1);
  }

  // Gives one member of the save without outer braces, so that a caller can join more members to
  // it with a comma.
  static std::string Claimed(int missionId) {
    return Format(R"("mission": {{"mission_list": {{"h": true, "1": {{"u": 1, "i": {0}, "s": 3}}}}}})", missionId);
  }

  void Picture(const std::string& name) {
    game.RunFor(1);
    game.Screenshot(name);
  }

  // Waits until the oak is gone, so the player needs enough strength to clear it in one go. A
  // clear that only wears it down would leave this waiting, which is why the test of a partial
  // clear taps through its first one by itself.
  void ClearOak() {
    game.TapMapObject("oak1");
    game.RunFor(1);
    game.Tap("ResourcePhyItem/BackImg");
    game.RunUntil([&] { return !game.HasMapObject("oak1"); });
  }
};

class Companions : public Pastimes {
 protected:
  // Looked up again at each use, so that no test holds a reference from before LogInAgain.
  static PartnerItemVO& Companion(int id) { return *PartnerManager::Instance().GetPartnerVO(id); }

  void OpenLodge() {
    game.TapMapObject("lodge");
    game.WaitFor(UIPanel::Partner);
  }
};

TEST_F(Companions, OneIsUnlockedInvitedAndFollowsAfterLoggingInAgain) {
  StartWith(Claimed(10005));
  // A copy, so the price can still be read after the invitation has been paid.
  const SuperItem treats = *Companion(kFox).inviteItem;
  game.Tap("PartnerBtn");
  game.Tap("OkBtn");
  game.Tap("203112/LockedBtn");
  Picture("companions_locked");
  EXPECT_EQ(game.TextOf("TipsTitle"), "Clover");

  // Exactly the price is handed out, so a count of 0 after the invitation shows that all of it was
  // taken.
  ItemHelper::NewHandAddItem(treats.ID(), treats.Cnt());
  game.Tap("203111/InviteBtn");
  EXPECT_EQ(game.Count(treats.ID()), 0);
  game.RunFor(1);
  game.Tap("PartnerPanel/CloseBtn");

  game.RunUntil([&] { return Companion(kFox).HasArrived(); });
  game.Tap("CancelBtn");
  game.RunFor(1);
  OpenLodge();
  game.Tap("203111/FollowBtn");

  game.LogInAgain();
  // The follower's animal may come onto the map some time after the login, so the test waits for
  // it instead of checking at once.
  game.RunUntil([&] { return static_cast<bool>(Companion(kFox).FindPartnerAnimal()); });
  EXPECT_EQ(GameManager::GetPartnerModule().Info().followVO->id, kFox);
  EXPECT_TRUE(Companion(kRabbit).IsLocked());

  const GridIndex pasture{28, 62};
  const Ref<MSpriteInfo> fox = Companion(kFox).FindPartnerAnimal()->MsInfo();
  // Near means at most 8 cells away, rows and columns added: 3 rows and 5 columns off still
  // counts, 4 and 5 does not. The sprite is read at each call, so the wait below follows the fox
  // as it walks.
  const auto isNear = [&] {
    return std::abs(fox->RowIndex() - pasture.Row) + std::abs(fox->ColIndex() - pasture.Col) <= 8;
  };
  // Were the fox near already, the wait after the tap would end at once and prove nothing.
  ASSERT_FALSE(isNear());
  game.TapCell(pasture);
  game.RunUntil(isNear);
}

TEST_F(Companions, FollowerEarnsItsRewardOnceAndMakesWayForAnother) {
  // The fox follows with 29 already counted towards its reward, and clearing the oak brings the
  // rest. The rabbit is at the lodge, ready to take its place.
  StartWith(R"("partner": {"203111": {"id": 203111, "status": 6, "phy": 29}, "203112": {"id": 203112, "status": 5}})");
  ClearOak();
  game.RunFor(5);
  game.LookAt(Companion(kFox).FindPartnerAnimal()->TopPos());
  Picture("companions_reward");

  // Read after the oak is cleared and before the reward is tapped, so that the difference is the
  // reward alone.
  const int gold = game.Count(kGoldId);
  game.Tap("PartnerProductItem/BackImg");
  OpenLodge();
  game.Tap("203112/FollowBtn");

  game.LogInAgain();
  EXPECT_EQ(game.Count(kGoldId), gold + Companion(kFox).capacityItem->Cnt());
  EXPECT_EQ(Companion(kFox).consumePhy, 0);
  // The status names the button that is offered, not what the companion is doing. The fox, now
  // replaced, can be told to follow; the rabbit, which follows, can be told to rest.
  EXPECT_EQ(Companion(kFox).status, PartnerStatus::ShowFollow);
  EXPECT_EQ(Companion(kRabbit).status, PartnerStatus::ShowRest);
}

TEST_F(Companions, ReadyAssistantClearsForFree) {
  StartWith(R"("partner": {"203113": {"id": 203113, "status": 6, "phy": 600}})");
  const int strength = game.Count(kPhyId);
  ClearOak();
  EXPECT_EQ(game.Count(kPhyId), strength);

  game.LogInAgain();
  // Clearing the oak used up the puppy's readiness, and the save has kept that.
  EXPECT_FALSE(Companion(kPuppy).IsCapacityValid());
}

TEST_F(Companions, InvitingWithoutTheTreatsGoesBackToGathering) {
  StartWith(R"("partner": {"203111": {"id": 203111, "status": 3}})");
  OpenLodge();
  game.Tap("203111/InviteBtn");
  // The panel is back at the bar for gathering treats, and no countdown to an arrival has begun.
  EXPECT_TRUE(game.IsShown("203111/UnlockBar"));
  EXPECT_FALSE(game.IsShown("203111/InviteCD"));
}

TEST_F(Companions, OnlyTheFollowerTravelsAndStaysBehindOnceItRests) {
  StartWith(R"("role": {"role_data": {"level": 7, "diamond": 50}},
               "partner": {"203111": {"id": 203111, "status": 6}, "203112": {"id": 203112, "status": 5, "phy": 900}})");
  game.TravelTo(6);
  game.RunFor(3);
  EXPECT_TRUE(Companion(kFox).FindPartnerAnimal());
  EXPECT_FALSE(Companion(kRabbit).FindPartnerAnimal());

  game.TravelTo(1);
  game.RunFor(3);
  // At home both animals are on the map, the follower and the one that stayed. The exact count
  // would also show an animal added twice on the way back.
  EXPECT_EQ(Count(game.CurrentScene().FindBuildingByType<MapItemPartnerAnimal>()), 2);
  OpenLodge();
  game.Tap("203111/RestBtn");
  game.RunFor(1);

  game.TravelTo(6);
  game.RunFor(3);
  EXPECT_FALSE(Companion(kFox).FindPartnerAnimal());

  game.TravelTo(1);
  // Logging in again builds the scene from the save, which must again give one animal for each
  // companion.
  game.LogInAgain();
  game.RunFor(3);
  EXPECT_EQ(Count(game.CurrentScene().FindBuildingByType<MapItemPartnerAnimal>()), 2);
}

class CandyJar : public Pastimes {
 protected:
  // Opens the jar's window at the moment the run starts. `members` needs at least one member,
  // since an empty text would leave a comma before the closing brace. It is also where a test sets
  // how full the jar is and how often it was bought.
  void StartWithJar(std::string_view members) {
    StartWith(Format(R"({0}, "candy": {{"candy": {{"currentState": 1, "firstOpenTime": {1}, {2}}}}})", Claimed(10008),
                     support::GameRun::kStartTime, members));
  }

  // The jar one sweet short of full offers itself when Wren reaches the oak, which may be as the player's finger comes
  // down on something else. Returns once the jar is asked for, with where a tap reaches the next thing to clear.
  Vec2 FillTheJarWhileEyeingTheNext() {
    // The jar is full at 200, so whatever the oak yields fills it.
    StartWithJar(R"("firstOpenedFlag": 1, "currentProgress": 199)");
    const Ref<MapItemResource> oak = game.MapObject("oak1").As<MapItemResource>();
    game.TapMapObject("oak1");
    game.RunFor(1);
    // Looked up after the first tap has had a second to settle, so that the place matches what is
    // on screen when it is used.
    const std::optional<Vec2> next = PlaceOfAnotherClearing(*oak);
    if (!next) game.Fail("nothing else to clear is in sight of the oak");
    game.Tap("ResourcePhyItem/BackImg");
    game.RunUntil([] { return PopTaskManager::HasType(PopTaskType::TaskCandy); });
    // With the oak's own price gone, a price that shows later can only come from the next tap.
    EXPECT_FALSE(game.IsShown("ResourcePhyItem"));
    return *next;
  }

 private:
  std::optional<Vec2> PlaceOfAnotherClearing(const MapItemBase& besides) {
    // The middle half of the screen each way: on 1280 by 800 that is 320 to 960 across and 200 to
    // 600 down. Clearings near the edges are left out.
    const Rect middle = Rect::FromCorners(Screen::Size() * 0.25f, Screen::Size() * 0.75f);
    for (const int subType : kHomesClearings) {
      for (const Ref<MapItemResource>& clearing :
           game.CurrentScene().FindResourceByTypeAndSubType(static_cast<int>(MapResourceType::Normal), subType)) {
        const Vec2 place = game.OnScreen(clearing->MidPos());
        // Being in sight is not enough: something else may lie over the clearing, so a tap at the
        // place must also reach it.
        if (clearing.Get() != &besides && middle.Contains(place) && support::GameDriver::Reaches(place, *clearing))
          return place;
      }
    }
    // Nothing suitable was found; the caller reports that as a failure.
    return std::nullopt;
  }
};

TEST_F(CandyJar, ATapOnTheMapThatTheFullJarComesUpUnderStillGoesToTheMap) {
  const Vec2 next = FillTheJarWhileEyeingTheNext();
  game.PressAt(next);
  game.RunFor(support::GameRun::kPressSeconds);
  // The test is about a press that begins before the panel opens and ends after it. If the jar
  // came up later, the checks below would pass without testing that.
  ASSERT_TRUE(game.IsOpen(UIPanel::Candy)) << "the jar did not come up under the finger";
  game.Release();

  EXPECT_TRUE(game.IsShown("ResourcePhyItem")) << "the tap meant for what to clear next was lost under the jar";
  game.RunFor(1);
  EXPECT_TRUE(game.IsOpen(UIPanel::Candy));
}

// A tap that lands on the jar as it springs in was aimed at what lay there a moment before.
TEST_F(CandyJar, TapsThatLandOnTheFullJarAsItComesInLeaveItOpenAndBuyNothing) {
  FillTheJarWhileEyeingTheNext();
  game.RunUntil([&] { return game.IsOpen(UIPanel::Candy); });
  const Vec2 backdrop = Screen::Size() * Vec2(0.02f, 0.5f);
  // Makes sure that a tap at this place would hit the button that closes the jar. Otherwise the
  // jar staying open would mean nothing.
  ASSERT_EQ(engine::EventSystem::Raycast(backdrop), game.FindWidget("CandyPanel/BackBtn"));
  // Aims at where the button is in this very frame, while the panel is still moving, and no time
  // passes between the panel opening and the tap.
  game.TapAt(support::GameRun::PlaceNow(game.Widget("CandyPanel/BuyBtn")));
  game.TapAt(backdrop);
  game.RunFor(1);

  EXPECT_TRUE(game.IsOpen(UIPanel::Candy)) << "the jar was closed unseen";
  EXPECT_FALSE(game.IsOpen(UIPanel::RewardShow)) << "the jar was bought by a tap that was not aimed at it";
  EXPECT_EQ(CandyManager::Jar().purchasedCount, 0);
}

TEST_F(CandyJar, FillsByClearingAndPaysWhatItHolds) {
  // Unlike the other saves, this one does not mark the jar as opened before, and the test taps
  // through NextBtn and GotBtn first.
  StartWithJar(R"("currentProgress": 99)");
  game.Tap("CandyBtn");
  game.RunFor(1);
  game.Tap("NextBtn");
  game.RunFor(1);
  game.Tap("GotBtn");
  Picture("candy_short");
  game.Tap("CandyPanel/CloseBtn");
  game.RunFor(1);

  ClearOak();
  // Both numbers are taken after the oak is cleared, which costs strength and adds sweets, and
  // before the purchase. The jar pays its sweets as strength, so the two add up to the expected
  // balance.
  const int sweets = CandyManager::Jar().currentProgress;
  const int strength = game.Count(kPhyId);
  EXPECT_GT(sweets, 99);
  game.Tap("CandyBtn");
  game.RunFor(1);
  game.Tap("CandyPanel/BuyBtn");
  game.WaitFor(UIPanel::RewardShow);

  game.LogInAgain();
  EXPECT_EQ(game.Count(kPhyId), strength + sweets);
  EXPECT_EQ(CandyManager::Jar().currentProgress, 0);
  EXPECT_EQ(CandyManager::Jar().purchasedCount, 1);
}

// The sweets of a partial clear fly into the jar; the next clear of the same tree must not pay them out as its drops.
TEST_F(CandyJar, SweetsOfAPartialClearAreNeverPaidAsTheResourcesDrops) {
  StartWithJar(R"("currentProgress": 0)");
  const int sweet = CandyManager::Instance().DropItemId();
  const auto oak = game.MapObject("oak1").As<MapItemResource>();
  const std::vector<DropItem> drops = oak->BaseDropList();
  const int durability = oak->Durability();
  // Leaves exactly 3 strength, which is too little to finish the oak: of 200 held, 197 would be
  // used up here.
  GameManager::UseItem(kPhyId, game.Count(kPhyId) - 3, "test");

  game.TapMapObject("oak1");
  game.RunFor(1);
  game.Tap("ResourcePhyItem/BackImg");
  // The oak must still stand with less durability, so ClearOak, which waits for it to vanish, does
  // not fit here.
  game.RunUntil([&] { return oak->Durability() < durability; });
  game.RunFor(2);
  EXPECT_GT(CandyManager::Jar().currentProgress, 0);
  // The sweets went to the jar and were not added to what the oak will drop.
  EXPECT_EQ(Count(oak->BaseDropList()), Count(drops));

  // As much strength as the oak's full durability covers whatever is left of it.
  ItemHelper::NewHandAddItem(kPhyId, durability);
  ClearOak();
  game.RunFor(2);
  EXPECT_EQ(game.Count(sweet), 0);
  // The bag is checked once more from the save, in case the sweets were paid there only.
  game.LogInAgain();
  EXPECT_EQ(game.Count(sweet), 0);
}

TEST_F(CandyJar, PurchasesComeBackAfterAWindowHasEndedUnseen) {
  StartWithJar(R"("firstOpenedFlag": 1, "purchasedCount": 99, "currentProgress": 200, "fullPopFlag": 1)");
  // The purchases are used up, so the jar is not offered although it is full.
  EXPECT_FALSE(game.IsShown("CandyBtn"));

  // Ends 100 past the open window, within the pause that follows it, where the jar is still not
  // offered.
  game.SkipTime(CandyManager::Jar().openDuration + 100);
  game.LogInAgain();
  game.RunFor(2);
  EXPECT_FALSE(game.IsShown("CandyBtn"));

  // Together with the first skip this is 100 past the end of the pause, so a new window has begun.
  // The purchases start again from 0, while the jar is still full.
  game.SkipTime(CandyManager::Jar().closeDuration);
  game.LogInAgain();
  game.RunFor(2);
  EXPECT_EQ(CandyManager::Jar().purchasedCount, 0);
  EXPECT_TRUE(game.IsShown("Candy/FullTxt"));
}

TEST_F(CandyJar, FullJarOffersItselfAndTheLastPurchaseEndsTheOffer) {
  StartWithJar(R"("firstOpenedFlag": 1, "purchasedCount": 2, "currentProgress": 199)");
  ClearOak();
  // Nobody taps CandyBtn here: the oak takes the jar from 199 to full, and the panel opens by
  // itself.
  game.WaitFor(UIPanel::Candy);
  Picture("candy_full");
  game.Tap("CandyPanel/BuyBtn");
  game.WaitFor(UIPanel::RewardShow);
  game.RunFor(2);
  Picture("candy_sold_out");

  game.LogInAgain();
  game.RunFor(2);
  // The save began with 2 purchases and this was the third, after which the button is gone.
  EXPECT_EQ(CandyManager::Jar().purchasedCount, 3);
  EXPECT_FALSE(game.IsShown("CandyBtn"));
}

using Hunting = Pastimes;

TEST_F(Hunting, WheelIsTurnedUntilTheSiteMakesWayForItsPrize) {
  StartWith(R"("hunting": {"202021": {"id": 202021, "progress": 7}})");
  ItemHelper::NewHandAddItem(kPhyId, 100);
  // The island's own site lies deep in the fog.
  const auto sprite = GameWorld::GetIns().AddSprite(MSpriteType::Building, kThicket, 42, 57);
  game.CurrentScene().AddMapBuilding(sprite, /*init=*/false, "site");
  game.RunFor(1);
  game.TapMapObject("site");
  game.WaitFor(UIPanel::Hunting);
  game.RunFor(1);
  EXPECT_EQ(game.TextOf("HuntingPanel/ProgressTxt"), "7/20");

  const Ref<HuntingInfoItem> hunt = GameManager::GetHuntingModule().InfoItem();
  // Both places are measured once and used for all the turns, since the panel stays open between
  // them.
  const Vec2 cost = game.PlaceOf(game.Widget("Expend/Icon"));
  const Vec2 wheel = game.PlaceOf(game.Widget("Roll"));
  const int before = game.Count(kPhyId);
  int strength = before;
  // A drag that is let go away from the wheel must cost nothing.
  game.Drag(cost, cost + Vec2(0, 150));
  EXPECT_EQ(game.Count(kPhyId), strength);

  while (!hunt->IsFinished()) {
    game.Drag(cost, wheel);
    // Each turn must take its price once. The check ends the test at the first turn that does not,
    // so the loop cannot go on for ever without spending.
    ASSERT_EQ(game.Count(kPhyId), strength -= hunt->expendItem->Cnt());
    // Tapped while the wheel turns, this does not close the panel: the next pass drags on it
    // without opening it again.
    game.Tap("HuntingPanel/CloseBtn");
    game.RunFor(3.5);
    // Holds after the first turn only, so one picture is taken.
    if (strength == before - hunt->expendItem->Cnt()) game.Screenshot("hunting");
  }
  // The panel closes by itself once the hunt is finished.
  game.RunUntil([&] { return !game.IsOpen(UIPanel::Hunting); });
  EXPECT_EQ(game.MapObject("site")->ID(), kGoldenChest);

  game.LogInAgain();
  EXPECT_EQ(game.MapObject("site")->ID(), kGoldenChest);
  EXPECT_EQ(game.Count(kPhyId), strength);
}

TEST(HuntingRules, HitsAddOrDivideAndWeightlessSlotsAreNeverDrawn) {
  // A negative hit covers a share of what is missing, a positive one is added. From 7 of 10, 3 are
  // missing: -2 adds half of them, rounded up to 2, and -1 adds them all. 9 + 5 stops at the total
  // of 10, and 0 changes nothing.
  for (const auto& [from, hit, to] : {std::array{7, -2, 9}, {7, -1, 10}, {9, 5, 10}, {3, 0, 3}}) {
    HuntingInfoItem hunt;
    hunt.progressTotal = 10;
    hunt.progressCurrent = from;
    hunt.UpdateProgressWithHitValue(hit);
    EXPECT_EQ(hunt.progressCurrent, to) << from << " hit by " << hit;
  }

  std::set<int> drawn;
  // Slots 0 and 2 weigh nothing and must not appear. With two equal weights, missing one of them
  // in 200 draws is practically impossible, so the set can be compared exactly.
  for (int i = 0; i < 200; ++i) drawn.insert(HuntingUtils::GetWeightIndex(std::array{0, 5, 0, 5}));
  EXPECT_EQ(drawn, (std::set{1, 3}));
}

using CollectionSets = Pastimes;

TEST_F(CollectionSets, LastPieceIsAnnouncedAndTheSetExchangedOnce) {
  // One set lacks only the idol. The second bone shows whether the exchange takes one piece of a
  // kind or all of them.
  StartWith(R"("role": {"role_data": {"level": 4, "exp": 0}},
               "bag": {"360105": {"n": 2}, "360106": {"n": 1}, "360101": {"n": 1}})");
  const int diamonds = game.Count(kDiamondId);
  ItemHelper::NewHandAddItem(kIdol, 1);
  game.WaitFor(UIPanel::CollectionsNotice);
  Picture("collections_notice");
  game.Tap("CollectionsNoticePanel/CloseBtn");

  game.LookAt(game.MapObject("museum")->TopPos());
  game.RunFor(1);
  game.Tap("CollectionTipItem/BackImg");
  Picture("collections");
  EXPECT_EQ(game.TextOf("CcTxt"), "1/2");
  game.Tap("CollectionsItem/ExchangeBtn");
  // The count of complete sets drops from 1 to 0, since no idol is left for a second exchange.
  EXPECT_EQ(game.TextOf("CcTxt"), "0/2");

  game.LogInAgain();
  EXPECT_EQ(game.Count(kDiamondId), diamonds + 5);
  EXPECT_EQ(game.Count(kBone), 1);
  EXPECT_EQ(game.Count(kIdol), 0);
}

TEST_F(CollectionSets, NoticesComeOneAfterTheOtherAndLeadToTheList) {
  constexpr int kLastOfFirstSet = 360104;
  StartWith(R"("role": {"role_data": {"level": 4, "exp": 0}},
               "bag": {"360105": {"n": 1}, "360106": {"n": 1},
                       "360101": {"n": 1}, "360102": {"n": 1}, "360103": {"n": 1}})");
  // Each set lacks one piece, and both pieces come without a frame between them, so two notices
  // are due together. The second must wait until the first is closed.
  ItemHelper::NewHandAddItem(kIdol, 1);
  ItemHelper::NewHandAddItem(kLastOfFirstSet, 1);
  game.WaitFor(UIPanel::CollectionsNotice);
  game.RunFor(1);
  const std::string first = game.TextOf("SetNameTxt");
  game.Tap("CollectionsNoticePanel/CloseBtn");
  game.RunFor(1);
  // A different name shows that the other set's notice has come, not the same one again.
  EXPECT_NE(game.TextOf("SetNameTxt"), first);

  game.Tap("CollectionsNoticePanel/ExchangeBtn");
  game.WaitFor(UIPanel::Collections);
  EXPECT_EQ(game.TextOf("CcTxt"), "2/2");
}

using Surveys = Pastimes;

TEST_F(Surveys, SubmittedSurveyPaysOnceAndIsForgottenWithTheAccount) {
  StartWith(R"("role": {"role_data": {"level": 4, "exp": 0}})");
  const int diamonds = game.Count(kDiamondId);
  game.Tap("SurveyItem");
  Picture("survey");
  EXPECT_EQ(game.TextOf("MessageBoxPanel/NumLbl"), "x10");
  game.Tap("OkBtn");
  game.RunFor(2);
  Picture("survey_thanks");
  EXPECT_EQ(game.TextOf("MessageBoxPanel/NumLbl"), "x10");
  game.Tap("OkBtn");
  game.RunFor(1);

  // A day passes and the player logs in again, so that a survey offered anew, or paid twice, would
  // show up below.
  game.SkipTime(24 * 60 * 60);
  game.LogInAgain();
  SurveyModule& surveys = GameManager::GetSurveyModule();
  // Asks for a new survey directly rather than relying on the login to do so.
  surveys.CheckNewActiveSurvey();
  EXPECT_EQ(game.Count(kDiamondId), diamonds + 10);
  EXPECT_FALSE(surveys.IsHaveActiveSurvey());

  surveys.Dispose();
  // After Dispose the export holds no survey and an empty list, so nothing of this account carries
  // over to the next.
  EXPECT_EQ(surveys.ExportToJson(), R"({"i":-1,"s":0,"l":0,"ids":[]})");
}

}  // namespace
}  // namespace Tessel
