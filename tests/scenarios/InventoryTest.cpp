#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/mapitems/MapItemBase.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/ui/UICollection.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

constexpr int kWood = 201001;
constexpr int kHalfEnergyBuff = 900002;

class Inventory : public support::Scenario {
 protected:
  void Open(UIPanel panel) {
    UICollection::GetIns().OpenUI(panel, /*anim=*/true);
    game.WaitFor(panel);
    game.RunFor(1);
  }

  void Look(const std::string& name) {
    game.RunFor(1.5);
    game.Screenshot(name);
  }

  void WorkOnOak() {
    game.TapMapObject("oak1");
    Look("energy_tip");
    game.Tap("ResourcePhyItem/BackImg");
  }
};

TEST_F(Inventory, ResourceIsClearedInPartWhenStrengthRunsShortAndStaysSo) {
  game.Start(Save::AfterTutorial);
  const int durability = game.MapObject("oak1")->Durability();
  GameManager::UseItem(kPhyId, game.Count(kPhyId) - 3, "test");

  WorkOnOak();
  game.RunUntil([&] { return game.MapObject("oak1")->Durability() < durability; });
  EXPECT_EQ(game.Count(kPhyId), 0);
  const int wood = game.Count(kWood);

  game.LogInAgain();
  EXPECT_EQ(game.MapObject("oak1")->Durability(), durability - 3);
  EXPECT_EQ(game.Count(kWood), wood);

  ItemHelper::NewHandAddItem(kPhyId, durability);
  WorkOnOak();
  game.RunUntil([&] { return !game.HasMapObject("oak1"); });
  game.LogInAgain();
  EXPECT_FALSE(game.HasMapObject("oak1"));
  EXPECT_GT(game.Count(kWood), wood);
}

TEST_F(Inventory, SellsTheChosenCountFromTheBag) {
  game.Start(Save::AfterTutorial, R"({"bag": {"201001": {"n": 7}, "201002": {"n": 12}, "201003": {"n": 1}}})");
  const int gold = game.Count(kGoldId);

  Open(UIPanel::Bag);
  game.Tap("BagPanel/ConstructionToggle");
  EXPECT_FALSE(game.IsShown("BagPanel/BagItem"));
  game.Tap("BagPanel/FossilToggle");
  game.Tap("BagPanel/BagItem");
  game.Tap("ItemTipPanel/AddBtn");
  Look("bag");
  game.Tap("ItemTipPanel/SellBtn");

  game.LogInAgain();
  EXPECT_EQ(game.Count(kWood), 3);
  EXPECT_EQ(game.Count(kGoldId), gold + 4 * StaticDataFactory::findItem(kWood)->getPrice());
}

TEST_F(Inventory, TwoLevelsInOneFrameBothPayTheirRewards) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 2, "exp": 0}}})");
  int gold = game.Count(kGoldId);
  for (const int level : {2, 3}) {
    const Ref<LevelUp> row = StaticDataFactory::findLevelUp(level);
    ItemHelper::NewHandAddItem(kExpId, row->getNeedExp());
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
  EXPECT_EQ(game.TextOf("GiftBagPanel/CntLbl"), "x100");
}

TEST_F(Inventory, BuffGainedTwiceLastsLongerAndIsSaved) {
  game.Start(Save::AfterTutorial);
  GameManager::AddBuff(kHalfEnergyBuff, /*noPop=*/false);
  ItemHelper::NewHandAddItem(kHalfEnergyBuff, 1);
  game.WaitFor(UIPanel::PhySave);
  Look("buff");
  game.Tap("PhySavePanel/ClickBtn");

  game.LogInAgain();
  game.SkipTime(400);
  game.RunFrames(2);
  EXPECT_FLOAT_EQ(GameManager::GetPhyPer(), 0.5f);
}

TEST_F(Inventory, LentTemporaryWorkersLeaveWhenTheyComeBack) {
  game.Start(Save::AfterTutorial);
  game.TapMapObject("workerhouse");
  Look("worker_house");
  WorkerModule& workers = *FindModule<WorkerModule>(GameModule::Worker);
  const int regular = workers.WorkersCount();

  workers.AddTempWorker(3, GameManager::ServerTime() + 1);
  workers.BorrowWorker(regular + 2);
  game.RunFor(3);
  EXPECT_EQ(workers.FreeWorkersCount(), 0);
  EXPECT_EQ(workers.GetTempWorkdersCount(), 2);

  workers.ReturnWorker(regular + 2);
  EXPECT_EQ(workers.WorkersCount(), regular);
}

}  // namespace
}  // namespace Tessel
