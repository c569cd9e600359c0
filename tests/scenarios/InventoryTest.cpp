/*
 * Plays the game through a scripted driver and checks what items, strength, workers, buffs and
 * level rewards come to. A scenario starts from the tutorial save, often with a JSON overlay for
 * level, strength or bag, then acts by tapping widgets and map objects or by calling the game's
 * modules directly. Work on the map and panel changes take game time, so the driver has to run
 * frames or wait for a condition before a result is read. Many scenarios then log in again before
 * their final checks, so that those read what was saved and not what was left in memory.
 */
#include "engine/ui/ScrollRect.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/role/RoleModule.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/transactions/TransactionBase.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

constexpr int kWood = 201001;
constexpr int kApple = 201012;
constexpr int kAppleTree = 200107;
constexpr int kRock = 200121;
constexpr int kBigRock = 200122;
constexpr int kSunMelon = 200127;
constexpr int kWoodenChest = 202031;
// Resources that start left of this column are cleared before the bomb is used; those from it
// onwards stay standing.
constexpr int kBombColumn = 100;
// The sub types of what stands on the home island to clear: trees, undergrowth, rocks, clay mounds, ore rocks and
// crystals.
constexpr int kHomesClearings[] = {1, 2, 3, 11, 12, 13};
// The most durability that one bomb may take away, summed over the resources it hits.
constexpr int kBombPower = 150;
constexpr int kPinewood = 2;
constexpr int kHalfEnergyBuff = 900002;

class Inventory : public support::Scenario {
 protected:
  // Returns once the panel is up and has had a second to play its opening animation, so that taps
  // land on settled widgets.
  void Open(UIPanel panel) {
    UICollection::GetIns().OpenUI(panel, /*anim=*/true);
    game.WaitFor(panel);
    game.RunFor(1);
  }

  void Look(const std::string& name) {
    game.RunFor(1.5);
    game.Screenshot(name);
  }

  // The first tap brings up the tip and the second starts the work. It returns without waiting for
  // the work to end, so callers wait for the durability, id or presence of the tagged object to
  // change.
  void WorkOn(const std::string& tag) {
    game.TapMapObject(tag);
    Look("energy_tip_" + tag);
    game.Tap("ResourcePhyItem/BackImg");
  }

  // On free ground, and saved.
  void Plant(int resourceId, const std::string& tag) {
    // The spot is fixed, so a scenario can plant one resource here. The tag is the name by which
    // the driver finds it later.
    const auto sprite = GameWorld::GetIns().AddSprite(MSpriteType::MapRes, resourceId, 40, 50);
    MapItemHelper::MapItemChangePos(game.CurrentScene().AddMapResource(sprite, tag));
  }
};

TEST_F(Inventory, ResourceIsClearedInPartWhenStrengthRunsShortAndStaysSo) {
  game.Start(Save::AfterTutorial);
  const int durability = game.MapObject("oak1")->Durability();
  // Leaves exactly three points of strength, too few to clear the oak.
  GameManager::UseItem(kPhyId, game.Count(kPhyId) - 3, "test");

  WorkOn("oak1");
  game.RunUntil([&] { return game.MapObject("oak1")->Durability() < durability; });
  EXPECT_EQ(game.Count(kPhyId), 0);
  // Taken after the partial work, so that the last check proves that finishing the oak brings wood
  // of its own.
  const int wood = game.Count(kWood);

  game.LogInAgain();
  EXPECT_EQ(game.MapObject("oak1")->Durability(), durability - 3);
  EXPECT_EQ(game.Count(kWood), wood);

  // The oak needs three points less than this by now, so strength can't run short a second time.
  ItemHelper::NewHandAddItem(kPhyId, durability);
  WorkOn("oak1");
  game.RunUntil([&] { return !game.HasMapObject("oak1"); });
  game.LogInAgain();
  EXPECT_FALSE(game.HasMapObject("oak1"));
  EXPECT_GT(game.Count(kWood), wood);
}

TEST_F(Inventory, ABigRockLeavesARockAndALongPressDescribesIt) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 3, "exp": 0, "phy": 200}}})");
  Plant(kBigRock, "boulder");
  WorkOn("boulder");
  // The tag passes from the big rock to the rock it leaves, so the id tells them apart. Presence
  // is asked first so that no id is read while nothing bears the tag.
  game.RunUntil([&] { return game.HasMapObject("boulder") && game.MapObject("boulder")->ID() == kRock; });

  game.LogInAgain();
  EXPECT_EQ(game.Count(kPhyId), 200 - 25);
  // The press is held until Release, and the panel is read in between.
  game.PressAt(game.PlaceOfMapObject(game.MapObject("boulder")));
  game.WaitFor(UIPanel::ResourceDetail);
  Look("resource_detail");
  // Matching from the colon leaves out the label before it and still rejects a cost such as 110.
  EXPECT_TRUE(game.TextOf("ResourceDetailPanel/CostLbl").ends_with(":10"));
  game.Release();
}

TEST_F(Inventory, ClearedDurabilityBuysFruit) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 3, "exp": 0, "phy": 200}}})");
  Plant(kAppleTree, "tree");
  WorkOn("tree");
  game.RunUntil([&] { return !game.HasMapObject("tree"); });

  // Twelve points allow a value of 6, which rounds to two apples worth 8. Each of the tree's two rolls saves them up.
  game.LogInAgain();
  EXPECT_EQ(game.Count(kApple), 3 + 2);
  // The two rolls save 24 points and the one purchase takes 8, which leaves 16.
  EXPECT_EQ(GameManager::GetRoleModule().Durability(), 2 * 12 - 8);
}

TEST_F(Inventory, AMelonGivesStrengthAndABuffThatLowersTheNextCost) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 3, "exp": 0, "phy": 200}}})");
  Plant(kSunMelon, "sun_melon");
  WorkOn("sun_melon");
  // The buff's panel has to go before the oak can be tapped.
  game.Tap("PhySavePanel/ClickBtn");
  game.RunFor(1);

  WorkOn("oak1");
  game.RunUntil([&] { return !game.HasMapObject("oak1"); });
  game.LogInAgain();
  // The melon costs 1 and gives 15, then the oak costs 7 under the buff: 207 in all.
  EXPECT_EQ(game.Count(kPhyId), 200 - 1 + 15 - 7);
}

TEST_F(Inventory, ABombOnTheMapClearsWhatIsAroundItForDiamonds) {
  // Far from the next level, whose reward has diamonds.
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 4, "exp": 0, "diamond": 50}}})");
  const auto resources = [&](int subType) {
    return game.CurrentScene().FindResourceByTypeAndSubType(static_cast<int>(MapResourceType::Normal), subType);
  };
  // Looks the resources up anew on each call, so what has been cleared meanwhile no longer adds to
  // the sum.
  const auto durability = [&] {
    int sum = 0;
    for (const int subType : kHomesClearings) {
      for (const auto& resource : resources(subType)) sum += resource->Durability();
    }
    return sum;
  };
  // Opens the way to it, which lifts its fog.
  for (const int subType : kHomesClearings) {
    for (const auto& resource : resources(subType)) {
      if (resource->OrginalColIndex() < kBombColumn) resource->SubDurability(resource->Durability());
    }
  }
  game.RunFor(3);
  // Both baselines are read after the way is cleared; otherwise that clearing would count as the
  // bomb's work.
  const int diamonds = game.Count(kDiamondId);
  const int before = durability();

  game.LookAt(game.MapObject("bomb1")->MidPos());
  Look("map_bomb");
  game.Tap("ResourceBombItem/BackImg");
  game.RunUntil([&] { return !game.HasMapObject("bomb1"); });
  EXPECT_LT(durability(), before);
  // With 400 before, any sum from 250 to 399 passes: the bomb must hit something but not exceed
  // its power.
  EXPECT_GE(durability(), before - kBombPower);

  game.LogInAgain();
  EXPECT_FALSE(game.HasMapObject("bomb1"));
  EXPECT_EQ(game.Count(kDiamondId), diamonds - 10);
}

TEST_F(Inventory, StrengthRecoversByWholePeriodsWhileAway) {
  game.Start(Save::AfterTutorial);
  const RoleModule& role = GameManager::GetRoleModule();
  // Filling up first makes sure there are more than 5 points, so that the exchange below can take
  // the surplus and leave exactly 5.
  ItemHelper::NewHandAddItem(kPhyId, role.MaxPhy());
  ItemHelper::ItemChangeGold(kPhyId, role.Phy() - 5, kGoldId, 1, "test", /*fly=*/false, ItemFlyType::Normal);
  game.WaitUntilSaved();

  // Three and a half periods give three points. The spare half keeps the seconds spent logging in
  // from tipping the count either way.
  game.SkipTime(3.5 * Options::GetIntOption(OptionId::OP_INIT_RECOVER_PHY));
  // The second login must not pay for the same three periods again.
  for (int login = 0; login < 2; ++login) {
    game.LogInAgain();
    EXPECT_EQ(role.Phy(), 5 + 3);
  }
}

TEST_F(Inventory, ADropRewardIsRolledOnceForItsTransaction) {
  game.Start(Save::AfterTutorial);
  const auto reward = MakeRef<SuperItem>(MissionRewardType::ResourceDrop, kWoodenChest, 1);

  // The drop is random, so one attempt could agree by luck. Each attempt gives the same reward a
  // new transaction, and an item must appear in both its conditions and its data or in neither.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const auto transaction = MakeRef<TransactionBase>(TransactionCmd::LevelUpAddItem);
    reward->ConditionAddItem(transaction.Get());
    reward->TransactionAddItem(transaction.Get(), "test", /*fly=*/false, ItemFlyType::Normal);
    for (const char* item : {"201071", "201081"}) {
      EXPECT_EQ(Contains(transaction->ExportConditions(), item), Contains(transaction->ExportDatas(), item));
    }
  }
}

TEST_F(Inventory, SellsTheChosenCountFromTheBag) {
  game.Start(Save::AfterTutorial, R"({"bag": {"201001": {"n": 7}, "201002": {"n": 12}, "201003": {"n": 1}}})");
  const int gold = game.Count(kGoldId);

  Open(UIPanel::Bag);
  game.Tap("BagPanel/ConstructionToggle");
  // None of the three items in the bag belongs under this toggle, so the list must be empty.
  EXPECT_FALSE(game.IsShown("BagPanel/BagItem"));
  game.Tap("BagPanel/FossilToggle");
  game.Tap("BagPanel/BagItem");
  game.Tap("ItemTipPanel/AddBtn");
  Look("bag");
  game.Tap("ItemTipPanel/SellBtn");

  game.LogInAgain();
  // The count chosen in the tip is 4 after one tap on the add button: 7 - 4 leaves 3, and the gold
  // grows by four prices.
  EXPECT_EQ(game.Count(kWood), 3);
  EXPECT_EQ(game.Count(kGoldId), gold + 4 * StaticDataFactory::findItem(kWood)->getPrice());
}

TEST_F(Inventory, BagReopensWhereItWasLeftJustInsideTheEnd) {
  std::string bag;
  for (const int id : {201011, 201012, 201013, 201014, 201015, 201016, 201021, 201022, 201023, 201024,
                       201025, 201026, 201031, 201032, 201033, 201034, 201035, 201041, 201042, 201043}) {
    // Each entry but the first brings its own leading comma, giving "201011": {"n": 2}, "201012":
    // {"n": 2} and so on.
    bag += (bag.empty() ? "\"" : ", \"") + ToText(id) + R"(": {"n": 2})";
  }
  game.Start(Save::AfterTutorial, R"({"bag": {)" + bag + "}}");
  GameManager::GetUIDataModule().CurBagType = static_cast<uint8_t>(BagType::Agriculture);
  const auto position = [&] {
    return game.Widget("BagPanel/ItemList").GetComponent<ScrollRect>()->VerticalNormalizedPosition();
  };

  Open(UIPanel::Bag);
  // The top is 1. The tolerance is a tenth of the gap to it, so a list resting exactly at the top
  // fails.
  EXPECT_NEAR(position(), 0.99999f, 1e-6f);

  const Vec2 grid = game.PlaceOf(game.Widget("BagPanel/ItemList"));
  game.Drag(grid, grid + Vec2(0, 600));
  game.RunFor(1);
  // The list must really have reached its end, or the reopened position would prove nothing.
  ASSERT_LE(position(), 0.0f);
  game.Tap("BagPanel/CloseBtn");
  // Without this wait, Open could take the panel that is still closing for the new one.
  game.RunUntil([&] { return !game.IsOpen(UIPanel::Bag); });
  Open(UIPanel::Bag);
  EXPECT_NEAR(position(), 0.0001f, 1e-6f);
  game.Screenshot("bag_reopened_at_the_bottom");
}

TEST_F(Inventory, TwoLevelsInOneFrameBothPayTheirRewards) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 2, "exp": 0}}})");
  int gold = game.Count(kGoldId);
  // No frame runs between the two grants, so both levels are gained before the game can react to
  // the first.
  for (const int level : {2, 3}) {
    const Ref<LevelUp> row = StaticDataFactory::findLevelUp(level);
    ItemHelper::NewHandAddItem(kExpId, row->getNeedExp());
    // The awards are a flat list of id and count pairs, hence the step of two.
    for (int i = 0; i < row->getBasicAwardsCount(); i += 2) {
      if (row->getBasicAwards(i) == kGoldId) gold += row->getBasicAwards(i + 1);
    }
  }

  game.WaitFor(UIPanel::LevelUp);
  Look("level_up");
  game.Tap("LevelUpPanel/SellBtn");
  game.LogInAgain();
  EXPECT_EQ(GameManager::Level(), 4);
  EXPECT_EQ(game.Count(kGoldId), gold);
}

// The box holds two rows of four. Its down arrow says that more lie below: it shows from the first frame, while the
// cells still pop in one after the other, and goes once the list is dragged to its end; with no more than two rows
// there is nothing below and no arrow.
class LevelUpBox : public support::Scenario, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelUpBox, ShowsItsDownArrowOnlyWhileUnlocksLieBelow) {
  constexpr int kCellsInSight = 8;
  const auto [level, unlocks] = GetParam();
  game.Start(Save::AfterTutorial, Format(R"({{"role": {{"role_data": {{"level": {0}, "exp": 0}}}}}})", level));
  // So high a level greets the player with the welcome offer first.
  game.WaitFor(UIPanel::DiscountPro);
  game.Tap("DiscountProPanel/CloseBtn");
  game.RunUntil([&] { return !game.IsOpen(UIPanel::DiscountPro); });

  // Exactly the experience for one level, so a single level's unlocks fill the box.
  ItemHelper::NewHandAddItem(kExpId, StaticDataFactory::findLevelUp(level)->getNeedExp());
  game.WaitFor(UIPanel::LevelUp);
  game.RunFor(0.5);
  const bool hasMore = unlocks > kCellsInSight;
  EXPECT_EQ(game.IsShown("LevelUpPanel/DownArrows"), hasMore) << "while the cells pop in";
  game.RunFor(2);
  // Indexes start at zero: with 9 unlocks, cell 8 is shown and cell 9 must not exist.
  EXPECT_TRUE(game.IsShown(Format("LevelUpPanel/AwardItem[{0}]", unlocks - 1)));
  EXPECT_FALSE(game.IsShown(Format("LevelUpPanel/AwardItem[{0}]", unlocks)));
  EXPECT_EQ(game.IsShown("LevelUpPanel/DownArrows"), hasMore);
  game.Screenshot(Format("level_up_with_{0}_unlocks", unlocks));

  const Vec2 list = game.PlaceOf(game.Widget("LevelUpPanel/ItemList"));
  game.Drag(list, list + Vec2(0, 600));
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("LevelUpPanel/DownArrows")) << "at the end of the list";
  EXPECT_FALSE(game.IsShown("LevelUpPanel/UpArrows"));
}

// The sample world's levels that bring one row more than the box holds, and fewer than two rows.
INSTANTIATE_TEST_SUITE_P(Unlocks, LevelUpBox, testing::Values(std::pair(5, 9), std::pair(7, 7)));

TEST_F(Inventory, ClaimedGiftLeavesTheBoxForGood) {
  game.Start(Save::AfterTutorial, R"({"gift_bag": {"gift_bag_data": {"gift": [
      {"t": 1, "i": 201001, "c": 5}, {"t": 2, "i": 2, "c": 100}, {"t": 3, "i": 2, "c": 200102}]}}})");
  const int wood = game.Count(kWood);

  Open(UIPanel::GiftBag);
  Look("gift_box");
  game.Tap("GiftBagPanel/ClaimBtn");
  game.LogInAgain();
  EXPECT_EQ(game.Count(kWood), wood + 5);
  Open(UIPanel::GiftBag);
  // The second gift's count now stands first, so the claimed wood did not come back with the
  // login.
  EXPECT_EQ(game.TextOf("GiftBagPanel/CntLbl"), "x100");
}

TEST_F(Inventory, BuffGainedTwiceLastsLongerAndIsSaved) {
  game.Start(Save::AfterTutorial);
  GameManager::AddBuff(kHalfEnergyBuff, /*noPop=*/false);
  // The same buff again, this time gained as an item, which must add to the time left.
  ItemHelper::NewHandAddItem(kHalfEnergyBuff, 1);
  game.WaitFor(UIPanel::PhySave);
  Look("buff");
  game.Tap("PhySavePanel/ClickBtn");

  game.LogInAgain();
  game.SkipTime(400);
  // Lets the game notice the skipped time, so that a buff that had run out would be gone before
  // the check.
  game.RunFrames(2);
  EXPECT_FLOAT_EQ(GameManager::GetPhyPer(), 0.5f);
}

TEST_F(Inventory, LentTemporaryWorkersLeaveWhenTheyComeBack) {
  game.Start(Save::AfterTutorial);
  game.TapMapObject("workerhouse");
  Look("worker_house");
  WorkerModule& workers = *FindModule<WorkerModule>(GameModule::Worker);
  const int regular = workers.WorkersCount();

  // They expire after one second, so they have to be lent before any time runs.
  workers.AddTempWorker(3, GameManager::ServerTime() + 1);
  workers.BorrowWorker(regular + 2);
  game.RunFor(3);
  // The three seconds outlast the temporary workers. The idle one has left, while the two that are
  // lent stay until they are returned.
  EXPECT_EQ(workers.FreeWorkersCount(), 0);
  EXPECT_EQ(workers.GetTempWorkdersCount(), 2);

  workers.ReturnWorker(regular + 2);
  EXPECT_EQ(workers.WorkersCount(), regular);
}

TEST_F(Inventory, LeavingWhileWorkersAreLentGainsNone) {
  game.Start(Save::AfterTutorial);
  WorkerModule& workers = *FindModule<WorkerModule>(GameModule::Worker);
  const int regular = workers.WorkersCount();
  // With no workers to lend, the rest would pass without testing anything.
  ASSERT_GT(regular, 0);
  const int home = GameManager::CurSceneID();

  // These are never handed back by the test; leaving and returning must restore the count without
  // adding the lent ones on top.
  workers.BorrowWorker(regular);
  game.TravelTo(kPinewood);
  game.TravelTo(home);
  EXPECT_EQ(workers.WorkersCount(), regular);
}

}  // namespace
}  // namespace Tessel
