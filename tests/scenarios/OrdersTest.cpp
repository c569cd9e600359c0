/*
 * Plays the trading side of the game through its panels: the order board, the ship, the travelling
 * trader, the market and the resource shop. Each test writes the bag, the money and often the
 * running orders into the save, trades by tapping, and then compares what was paid and received to
 * the unit. The sums rest on the starting amounts in that save, so a changed amount there moves
 * the expected results. Most results are read after another login, which also shows that a trade
 * was saved once. Waiting times are passed by moving the clock, followed by a login or a short
 * run.
 */
#include <gtest/gtest.h>

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/ui/UIIds.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

// Item ids, which also appear as keys of "bag" and as "i" in the materials and rewards of the
// saves below.
constexpr int kWood = 201001;
constexpr int kWheat = 201021;
constexpr int kEgg = 201031;
constexpr int kFertiliser = 201081;
constexpr int kCoupon = 270021;
constexpr int kBomb = 202028;
// The id of the repaired board. Before the repair, the object tagged "board" has another one.
constexpr int kOrderBoard = 202002;
constexpr int kBeehive = 202018;
constexpr int kTulips = 270305;

// Shared steps for all the trades. The later aliases of this class only give their tests a suite
// name of their own.
class Trade : public support::Scenario {
 protected:
  // Far from the next level, with plenty of money.
  void StartAtLevel3(const std::string& more) {
    // The text in more is placed behind the role as further members, so it needs at least one and
    // no outer braces. Later sums start from the 500 gold and 100 diamonds set here.
    game.Start(Save::AfterTutorial,
               R"({"role": {"role_data": {"level": 3, "exp": 0, "gold": 500, "diamond": 100}}, )" + more + "}");
  }

  void Open(std::string_view tag, UIPanel panel) {
    game.TapMapObject(tag);
    game.WaitFor(panel);
    game.RunFor(0.8);
  }

  void Look(const std::string& name) {
    // Lets 0.8 seconds of game time pass before the picture, so a call also moves running waits
    // and animations forward.
    game.RunFor(0.8);
    game.Screenshot(name);
  }

  void WaitUntilClosed(UIPanel panel) {
    game.RunUntil([&] { return !game.IsOpen(panel); });
  }

  void Pay() {
    // Confirms the purchase in the message box. The box has to be gone before the next tap, which
    // it would otherwise catch.
    game.Tap("MessageBoxPanel/IconBtn");
    WaitUntilClosed(UIPanel::MessageBox);
    game.RunFor(0.3);
  }

  void ClaimRewards() {
    game.Tap("RewardShow/ClaimBtn");
    WaitUntilClosed(UIPanel::RewardShow);
  }
};

class OrderBoard : public Trade {
 protected:
  void RepairAndOpen() {
    // Skips the repair when the board is already whole, so a test can call this again after
    // closing the panel.
    if (game.MapObject("board")->ID() != kOrderBoard) {
      Open("board", UIPanel::RepaireBuilding);
      game.Screenshot("orders_repair");
      game.Tap("RepaireBtn");
      // The repair replaces the object, and for a time there may be none with this tag. Its
      // presence is therefore checked before its id is read.
      game.RunUntil([&] { return game.HasMapObject("board") && game.MapObject("board")->ID() == kOrderBoard; });
      game.RunFor(1);
    }
    Open("board", UIPanel::OrderBoard);
  }

  // Looks the order up at each call, so a test sees the present one after a delivery or a login.
  // The slot must exist, as the pointer is followed unchecked.
  static PlayerOrder& Slot(int index) { return *GameManager::GetOrderModule().GetOrdersByIdx(index); }
};

TEST_F(OrderBoard, TheFirstDeliveryPaysAndItsLevelOpensMoreSlots) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 1, "exp": 0}},
                                      "bag": {"201001": {"n": 4}, "201021": {"n": 6}}})");
  RepairAndOpen();
  // In hand against needed: six wheat in the bag, five asked for. One is left after the delivery.
  EXPECT_EQ(game.TextOf("OrderMaterialItem/NeedNumTxt"), "6/5");
  EXPECT_FALSE(game.IsShown("DeleteBtn"));
  game.Screenshot("orders_first");
  // The tip shows only while the finger is down, so the press and the release are separate steps
  // with the check between them.
  game.PressAt(game.PlaceOf(game.Widget("OrderMaterialItem/IconImg")));
  game.WaitFor(UIPanel::CommonTip);
  game.Release();
  WaitUntilClosed(UIPanel::CommonTip);

  game.Tap("OrderBoardPanel/Delivery");
  WaitUntilClosed(UIPanel::OrderBoard);
  game.RunFor(5);
  game.LogInAgain();
  EXPECT_EQ(game.MapObject("board")->ID(), kOrderBoard);
  EXPECT_EQ(game.Count(kWheat), 1);
  EXPECT_EQ(GameManager::Level(), 2);
  EXPECT_EQ(GameManager::GetOrderModule().GetValidOrders().size(), 3u);
  EXPECT_EQ(Slot(0).Materials().at(0)->ID(), kWood);
}

TEST_F(OrderBoard, ADeletedOrderWaitsUnlessDiamondsHurryIt) {
  // In an order "g" is the grade, and "m" lists the materials with item "i" and count "c". Slot 0
  // starts at grade 2, so the grade 1 found later proves that another order took its place.
  StartAtLevel3(R"("bag": {"201001": {"n": 6}, "201021": {"n": 9}}, "order": {"order_data": {"i": 1, "fi": 3},
    "0": {"n": 270011, "g": 2, "s": 1, "m": [{"t": 1, "i": 201021, "c": 4}, {"t": 1, "i": 201001, "c": 5}]},
    "1": {"n": 270015, "g": 4, "s": 1, "m": [{"t": 1, "i": 201021, "c": 2}]},
    "2": {"n": 270012, "g": 1, "s": 1, "m": [{"t": 1, "i": 201031, "c": 2}]}})");
  RepairAndOpen();
  game.Screenshot("orders_board");
  game.Tap("DeleteBtn");
  Look("orders_waiting");
  const int price = ParseInt(game.TextOf("SpeedBtn/NeedPriceTxt"));
  EXPECT_EQ(price, 3);

  game.Tap("SpeedBtn");
  Pay();
  EXPECT_EQ(Slot(0).Grade(), 1);
  // The second deletion is not paid off. The diamonds must show the price of the first one alone,
  // and the slot must still be waiting after the login.
  game.Tap("DeleteBtn");
  game.LogInAgain();
  EXPECT_EQ(game.Count(kDiamondId), 100 - price);
  EXPECT_EQ(Slot(0).Status(), OrderStatus::Reseting);

  // One second more than five minutes, enough for the wait to run out.
  game.SkipTime(301);
  game.LogInAgain();
  game.RunUntil([] { return Slot(0).Status() == OrderStatus::Valid; });
}

// The price of a wait falls as it runs, and the box that asks for it stays open while the player makes up their mind.
TEST_F(OrderBoard, TheSpeedUpBoxShowsWhatATapPays) {
  StartAtLevel3(R"("bag": {"201001": {"n": 6}, "201021": {"n": 9}}, "order": {"order_data": {"i": 1, "fi": 3},
    "0": {"n": 270011, "g": 2, "s": 1, "m": [{"t": 1, "i": 201021, "c": 4}, {"t": 1, "i": 201001, "c": 5}]}})");
  RepairAndOpen();
  game.Tap("DeleteBtn");
  game.Tap("SpeedBtn");
  game.WaitFor(UIPanel::MessageBox);
  const int asked = ParseInt(game.TextOf("MessageBoxPanel/IconBtn/NeedPriceTxt"));
  EXPECT_EQ(asked, 3);

  // The time passes while the box is open. The price in it has to fall, and the payment must match
  // the lower one that is now shown, not the 3 of the beginning.
  game.SkipTime(240);
  game.RunFor(1.5);
  Look("orders_speed_up_later");
  const int shown = ParseInt(game.TextOf("MessageBoxPanel/IconBtn/NeedPriceTxt"));
  EXPECT_LT(shown, asked);
  Pay();
  EXPECT_EQ(game.Count(kDiamondId), 100 - shown);
}

TEST_F(OrderBoard, MissingGoodsCanBeBoughtAndTheFourthGradeBringsAChest) {
  StartAtLevel3(R"("bag": {"201001": {"n": 4}, "201021": {"n": 1}}, "order": {"order_data": {"i": 0, "p": 0, "fi": 3},
    "0": {"n": 270015, "g": 4, "s": 1, "m": [{"t": 1, "i": 201021, "c": 5}]}})");
  RepairAndOpen();
  game.Tap("BigScope");
  WaitUntilClosed(UIPanel::OrderBoard);
  game.RunFor(6);

  RepairAndOpen();
  // With one wheat of five in the bag, this tap leads to an offer for the missing four. Paying 2
  // diamonds only fills the bag, and a second tap makes the delivery.
  game.Tap("OrderBoardPanel/Delivery");
  Pay();
  EXPECT_EQ(game.Count(kWheat), 5);
  EXPECT_EQ(game.Count(kDiamondId), 98);

  game.Tap("OrderBoardPanel/Delivery");
  ClaimRewards();
  game.LogInAgain();
  EXPECT_EQ(Slot(0).Grade(), 1);
  EXPECT_TRUE(Contains(GameManager::GetOrderModule().ExportToJson(), R"("p":10,)"));
}

TEST_F(OrderBoard, ANewSaveInTheSameRunStartsWithTheFirstSpecialOrder) {
  game.Start(Save::AfterTutorial);
  OrderModule& board = GameManager::GetOrderModule();
  const std::string fresh = board.ExportToJson() + Slot(0).ExportToJson();
  // Clears the module as a change of save would. What it then exports must equal the state of a
  // fresh start, with nothing left over from before.
  board.Dispose();
  EXPECT_EQ(board.ExportToJson() + Slot(0).ExportToJson(), fresh);
}

TEST_F(OrderBoard, ADeliveryIsPaidEvenWhenNoOrderCanFollow) {
  // No order exists for so high a level. The old one must still be paid, taking 2 wheat and giving
  // 6 gold, and its slot then stays empty.
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 1000, "gold": 0}},
    "bag": {"201001": {"n": 4}, "201021": {"n": 2}},
    "order": {"order_data": {"fi": 3}, "0": {"g": 1, "s": 1, "m": [{"t": 1, "i": 201021, "c": 2}]}}})");
  GameManager::GetOrderModule().DeliveryOrder(&Slot(0));
  game.RunFor(5);
  game.LogInAgain();
  EXPECT_EQ(game.Count(kWheat), 0);
  EXPECT_EQ(game.Count(kGoldId), 6);
  EXPECT_EQ(Slot(0).Status(), OrderStatus::None);

  RepairAndOpen();
  const int deliveries = GameManager::GetOrderModule().Pg_state();
  // Pressing the button on an empty slot must not count as a delivery.
  game.Tap("OrderBoardPanel/Delivery");
  EXPECT_EQ(GameManager::GetOrderModule().Pg_state(), deliveries);
}

// Nine customers at once, from the level that opens the last slot.
TEST_F(OrderBoard, AFullBoardListsEveryOrderAndShowsTheChosenOne) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 14, "exp": 0, "gold": 500}},
    "bag": {"201001": {"n": 6}, "201021": {"n": 9}, "201031": {"n": 1}}, "order": {"order_data": {"i": 1, "fi": 3},
    "0": {"n": 270011, "g": 2, "s": 1, "m": [{"t": 1, "i": 201021, "c": 4}, {"t": 1, "i": 201001, "c": 5}]},
    "1": {"n": 270015, "g": 4, "s": 1, "m": [{"t": 1, "i": 201021, "c": 2}]},
    "2": {"n": 270012, "g": 1, "s": 1, "m": [{"t": 1, "i": 201031, "c": 2}]},
    "3": {"n": 270013, "g": 2, "s": 1, "m": [{"t": 1, "i": 201022, "c": 3}, {"t": 1, "i": 201002, "c": 4}]},
    "4": {"n": 270014, "g": 3, "s": 1, "m": [{"t": 1, "i": 201041, "c": 1}, {"t": 1, "i": 201021, "c": 6},
                                             {"t": 1, "i": 201071, "c": 8}]},
    "5": {"n": 270016, "g": 1, "s": 1, "m": [{"t": 1, "i": 201001, "c": 2}]},
    "6": {"n": 270011, "g": 3, "s": 1, "m": [{"t": 1, "i": 201032, "c": 2}, {"t": 1, "i": 201023, "c": 3}]},
    "7": {"n": 270012, "g": 2, "s": 1, "m": [{"t": 1, "i": 201051, "c": 5}]},
    "8": {"n": 270013, "g": 1, "s": 1, "m": [{"t": 1, "i": 201021, "c": 3}, {"t": 1, "i": 201031, "c": 1}]}}})");
  // So high a level greets the player with the welcome offer first.
  game.WaitFor(UIPanel::DiscountPro);
  game.Tap("DiscountProPanel/CloseBtn");
  WaitUntilClosed(UIPanel::DiscountPro);
  RepairAndOpen();
  ASSERT_EQ(GameManager::GetOrderModule().GetValidOrders().size(), 9u);
  EXPECT_TRUE(game.IsShown("OrderPageItem[8]"));

  // The fifth order asks for 6 wheat and 8 of 201071. The bag holds 9 and none, hence "9/6" and
  // "0/8" on its second and third material.
  game.Tap("OrderPageItem[4]");
  EXPECT_EQ(game.TextOf("OrderMaterialItem[1]/NeedNumTxt"), "9/6");
  EXPECT_EQ(game.TextOf("OrderMaterialItem[2]/NeedNumTxt"), "0/8");
  Look("orders_full");
}

// The energy on a note is the one of its order's grade, and a delivery pays what its note showed.
TEST_F(OrderBoard, EachGradePaysTheEnergyOnItsNote) {
  // Only the second order can be met: the others ask for 9 wood and the bag has 4. The delivery
  // therefore has to pay the energy of grade 2, which is 4.
  StartAtLevel3(R"("bag": {"201001": {"n": 4}, "201021": {"n": 2}}, "order": {"order_data": {"i": 1, "fi": 3},
    "0": {"n": 270011, "g": 1, "s": 1, "m": [{"t": 1, "i": 201001, "c": 9}]},
    "1": {"n": 270012, "g": 2, "s": 1, "m": [{"t": 1, "i": 201021, "c": 2}]},
    "2": {"n": 270013, "g": 3, "s": 1, "m": [{"t": 1, "i": 201001, "c": 9}]},
    "3": {"n": 270015, "g": 4, "s": 1, "m": [{"t": 1, "i": 201001, "c": 9}]}})");
  RepairAndOpen();
  const std::string energyByGrade[] = {"2", "4", "6", "10"};
  for (int note = 0; note < 4; ++note) {
    EXPECT_EQ(game.TextOf(Format("OrderPageItem[{0}]/Num3", note)), energyByGrade[note]) << "grade " << note + 1;
  }

  game.Tap("OrderPageItem[1]");
  const int energy = game.Count(kPhyId);
  game.Tap("OrderBoardPanel/Delivery");
  WaitUntilClosed(UIPanel::OrderBoard);
  game.RunFor(5);
  game.LogInAgain();
  EXPECT_EQ(game.Count(kPhyId), energy + 4);
}

using Ship = Trade;

TEST_F(Ship, AFullLineEarnsOneTierOnceAndTheWaitCanBeBoughtOff) {
  StartAtLevel3(R"("bag": {"201021": {"n": 3}, "270021": {"n": 1}}, "ship_order": {"ship_order_data": {
    "ia": true, "st": 2, "sp": 1780330000, "m": [{"t": 1, "i": 201021, "c": 3}, {"t": 1, "i": 201031, "c": 2}],
    "r": [[{"t": 2, "i": 2, "c": 50}], [{"t": 2, "i": 2, "c": 90}], [{"t": 2, "i": 1, "c": 5}, {"t": 1, "i": 201081, "c": 2}]]}})");
  // The reference is used again after each login, so the test relies on the module object staying
  // the same throughout.
  ShipOrderModule& ship = GameManager::GetShipOrderModule();
  Open("dock", UIPanel::ShipOrder);
  game.Tap("ShipOrderItem[0]/ShipBoxItem[0]");
  Look("ship_box");
  game.Tap("LoadBtn");
  game.Tap("ShipOrderItem[0]/ShipBoxItem[1]");
  // The bag has no eggs, so this box is filled with the one coupon, which is gone afterwards.
  game.Tap("QuickBtn");
  Look("ship_loaded");
  // Loading pays at once: 3 wheat at 4 and 2 eggs at 10 make 32 gold.
  const int boxPay = 3 * 4 + 2 * 10;
  EXPECT_EQ(game.Count(kGoldId), 500 + boxPay);
  EXPECT_EQ(game.Count(kCoupon), 0);

  game.Tap("ShipOrderPanel/Delivery");
  Look("ship_hint");
  game.Tap("DevlerRedBtn");
  game.LogInAgain();
  // The ship has already left. A second departure after the login must leave it waiting for the
  // claim.
  ship.Delivery();
  ASSERT_EQ(ship.State(), ShipState::Ship_Wait_Claim);

  game.TapMapObject("dock");
  ClaimRewards();
  const std::string afterClaim = ship.ExportToJson();
  // Claims again with nothing left to claim; the unchanged export shows that the call had no
  // effect.
  ship.ReceiveReward(nullptr);
  EXPECT_EQ(ship.ExportToJson(), afterClaim);

  Open("dock", UIPanel::ShipOrder);
  game.Screenshot("ship_away");
  game.Tap("SpeedBtn");
  Pay();
  game.LogInAgain();
  EXPECT_EQ(ship.State(), ShipState::Ship_Wait_Fill);
  // 500 + 32 + 50 = 582. The line earned the first tier only, so the 90 of the second must not be
  // in it.
  EXPECT_EQ(game.Count(kGoldId), 500 + boxPay + 50);
  EXPECT_EQ(game.Count(kDiamondId), 100 - 14);
}

TEST_F(Ship, AFullLoadBoughtForDiamondsLeavesOnTimeAndPaysEveryTier) {
  StartAtLevel3(R"("bag": {"201021": {"n": 1}}, "ship_order": {"ship_order_data": {
    "ia": true, "st": 2, "sp": 1780315240, "e": 3, "m": [{"t": 1, "i": 201021, "c": 3}],
    "r": [[{"t": 2, "i": 2, "c": 50}], [{"t": 2, "i": 2, "c": 90}], [{"t": 1, "i": 201081, "c": 2}]]}})");
  Open("dock", UIPanel::ShipOrder);
  game.Tap("ShipOrderItem[2]/ShipBoxItem");
  // One wheat of three is in the bag, so the first tap offers the missing two for diamonds and the
  // second does the loading.
  game.Tap("LoadBtn");
  Pay();
  game.Tap("LoadBtn");
  Look("ship_full");
  EXPECT_TRUE(game.IsShown("DevlerGreenBtn"));

  // The question outlasts the ship, and then changes nothing.
  WaitUntilClosed(UIPanel::ShipOrder);
  game.Tap("DevlerGreenBtn");
  WaitUntilClosed(UIPanel::ShipOrderHint);
  game.Tap("ResourceBoxItem/BackImg");
  ClaimRewards();
  game.LogInAgain();
  // 500 + 12 for the load + 50 + 90 = 652. The third tier pays in fertiliser, checked on the next
  // line.
  EXPECT_EQ(game.Count(kGoldId), 500 + 3 * 4 + 50 + 90);
  EXPECT_EQ(game.Count(kFertiliser), 2);
  EXPECT_LT(game.Count(kDiamondId), 100);
}

TEST_F(Ship, EachLoginTakesOneStepOfTheCycleThatIsDue) {
  constexpr int kDay = 86400;
  StartAtLevel3(R"("bag": {})");
  const ShipOrderModule& ship = GameManager::GetShipOrderModule();
  ASSERT_EQ(ship.State(), ShipState::Ship_Wait_Fill);

  for (const ShipState next : {ShipState::Ship_Wait_Order, ShipState::Ship_Wait_Fill}) {
    // The state just reached has to be in the save before the clock moves, or the login would
    // start from an older one.
    game.WaitUntilSaved();
    // A whole day is far longer than a step of the cycle, yet each login may take only one. The
    // time left then shows that the new step begins now and has not already run out.
    game.SkipTime(kDay);
    game.LogInAgain();
    EXPECT_EQ(ship.State(), next);
    EXPECT_GT(ship.LeftTime(), 1700);
  }
}

using ShopKeeper = Trade;

TEST_F(ShopKeeper, GivesTheAwardAfterTheLastTradeAndLeavesForGood) {
  StartAtLevel3(R"("bag": {"201001": {"n": 8}, "201021": {"n": 6}, "201031": {"n": 1}})");
  Open("trader1", UIPanel::MapShopMan);
  game.Screenshot("shop_keeper");
  game.Tap("ItemGrid/ChangeBtn");
  game.RunFor(0.5);
  // The same path is tapped twice, half a second apart, to make two trades.
  game.Tap("ItemGrid/ChangeBtn");
  // Asks for the award before it is due. It gives nothing, so the diamonds stay at 100 and reach
  // 105 only at the end.
  game.Tap("AwardBtn");
  EXPECT_EQ(game.Count(kDiamondId), 100);

  game.Tap("MapShopManPanel/CloseBtn");
  WaitUntilClosed(UIPanel::MapShopMan);
  game.SkipTime(3601);
  game.LogInAgain();
  Open("trader1", UIPanel::MapShopMan);
  EXPECT_FALSE(game.IsShown("SpecialItem"));
  game.Screenshot("shop_keeper_done");
  game.TapAt(game.PlaceOf(game.Widget("light_produce")));
  ClaimRewards();
  game.RunUntil([&] { return !game.HasMapObject("trader1"); });

  game.LogInAgain();
  EXPECT_FALSE(game.HasMapObject("trader1"));
  EXPECT_EQ(game.Count(kFertiliser), 2);
  EXPECT_EQ(game.Count(kEgg), 1);
  EXPECT_EQ(game.Count(kDiamondId), 105);
}

using MarketVisit = Trade;

TEST_F(MarketVisit, ACardDraggedOntoTheMapIsBoughtAndStays) {
  StartAtLevel3(R"("bag": {})");
  // The cell is turned into a screen point before the market opens, and the drag ends there later.
  const Vec2 freeCell = game.PlaceOfCell({28, 62});
  game.Tap("ShopBtn");
  game.WaitFor(UIPanel::Market);
  game.Tap("MarketItem[1]/QueBtn");
  Look("market");
  game.Tap("MarketTopMenuItem[3]");
  game.RunFor(0.3);
  game.Drag(game.PlaceOf(game.Widget("MarketItem/DragPart")), freeCell, 1);
  game.WaitFor(UIPanel::BuildPlace);
  Look("market_placing");
  game.Tap("BuildPlacePanel/Menu5");

  // The next copy is in hand by now, and has not been paid for.
  game.RunFor(1);
  // One and not two: the copy in hand must not count as built. The gold agrees, with 15 paid once.
  EXPECT_EQ(GameManager::GetBuildingCntBySourceID(kTulips), 1);
  game.LogInAgain();
  EXPECT_EQ(game.Count(kGoldId), 500 - 15);
  EXPECT_EQ(GameManager::GetBuildingCntBySourceID(kTulips), 1);
}

TEST_F(MarketVisit, AHintPointsAtTheBeehiveWhichNeedsNoHome) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 6, "gold": 500, "diamond": 100}}})");
  // The save may already have hives, so the purchase is measured as one more than before.
  const int hives = GameManager::GetBuildingCntBySourceID(kBeehive);
  const Vec2 freeCell = game.PlaceOfCell({28, 62});
  // Has to be set before the shop opens, which reads it to choose the card that the arrow marks.
  GameManager::GetUIDataModule().JumpMarketID = kBeehive;
  game.Tap("ShopBtn");
  Look("market_hint");

  // Takes the column from the arrow and the height from a card, so the drag picks whichever card
  // the hint points at. A wrong arrow buys something else and fails the count.
  const float x = game.PlaceOf(game.Widget("ItemGrid/Arrow")).x;
  game.Drag({x, game.PlaceOf(game.Widget("MarketItem/DragPart")).y}, freeCell, 1);
  game.Tap("BuildPlacePanel/Menu5");
  game.RunFor(1);
  game.LogInAgain();
  EXPECT_EQ(GameManager::GetBuildingCntBySourceID(kBeehive), hives + 1);
  EXPECT_EQ(game.Count(kGoldId), 500 - 260);
}

using ResourceShopVisit = Trade;

TEST_F(ResourceShopVisit, SellsStrengthBombsAndWorkers) {
  // The bombs start at none, so the 3 at the end are all bought. Energy is compared with its
  // earlier amount instead.
  StartAtLevel3(R"("bag": {"202028": {"n": 0}})");
  const int phy = game.Count(kPhyId);
  GameManager::OpenResShopPanel(1, "MainUI");
  Look("resource_shop");
  game.Tap("ResourceShopPanel/Right");
  game.Tap("ResShopItem[3]/SellBtn");
  Look("resource_shop_question");
  Pay();

  GameManager::OpenResShopPanel(2, "MainUI");
  game.Tap("ResShopItem[1]/SellBtn");
  GameManager::OpenResShopPanel(3, "MainUI");
  Look("resource_shop_workers");
  game.Tap("ResShopItem[0]/SellBtn");
  Pay();

  game.LogInAgain();
  EXPECT_EQ(game.Count(kPhyId), phy + 700);
  EXPECT_EQ(game.Count(kBomb), 3);
  // The three purchases cost 66 diamonds together and leave 34.
  EXPECT_EQ(game.Count(kDiamondId), 100 - 50 - 11 - 5);
}

}  // namespace
}  // namespace Tessel
