/*
 * Calls the game's item, order and map helpers one after another and compares the transaction each
 * call sends with a line of text. A bound handler turns a transaction into its conditions,
 * stripped to numbers, followed by its units, and files that text under the command's number. A
 * row runs the game until its command is filed, compares it and empties the record. The rows share
 * one set of balances, so adding or moving a row can shift the numbers below it. A second test
 * gives out a random drop and holds the popup's numbers against the balances.
 */
#include "game/framework/json/JsonExporter.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/gift/MapItemGiftBuilding.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/Transactions.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

constexpr int kWheat = 201021;
constexpr int kFlour = 201041;

// Only the numbers: "[{2,50,5,-2}]".
std::string ConditionsOf(const TransactionBase& transaction) {
  // Splitting at the quotes puts the quoted names at odd places and the text between them at even
  // ones. `[{"a":2,"b":50}]` gives `[{`, `a`, `:2,`, `b`, `:50}]`, and the even pieces without
  // their colons join to `[{2,50}]`.
  const std::vector<std::string> pieces = Split(transaction.ExportConditions(), '"');
  std::string numbers;
  for (size_t i = 0; i < pieces.size(); i += 2) numbers += pieces[i];
  std::erase(numbers, ':');
  return numbers;
}

// A balance with its content, and any other block by its name alone.
std::string Describe(const TransactionUnitBase& unit) {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  unit.Export(*json);
  json->EndObject();
  // The pieces are picked by position, so this depends on the order in which a unit exports its
  // members: 3, 7 and 11 are the second, fourth and sixth quoted strings.
  const std::vector<std::string> pieces = Split(JsonExporter::PickUpAndReclaim(json), '"');
  const std::string& group = pieces.at(3);
  const std::string& block = pieces.at(7);
  if (group != "bag" && group != "role") return group + "/" + block;
  // Piece 12 is what follows the sixth quoted string: `:7}}` loses its colon and is cut at the
  // brace, which leaves 7. A bag block is named by its item, as in `201021=7`, a role block by the
  // member inside it, as in `gold=106`.
  return Format("{0}={1}", group == "bag" ? block : pieces.at(11), ParseInt(Split(pieces.at(12).substr(1), '}')[0]));
}

std::string UnitsOf(const TransactionBase& transaction) {
  std::vector<std::string> units;
  for (const Ref<TransactionUnitBase>& unit : transaction.AllUnit()) units.push_back(Describe(*unit));
  return Join(units, " ");
}

using Commands = support::Scenario;

// Each row starts from the balances that the rows above it have left.
TEST_F(Commands, CarryTheirConditionsAndUnitsInOrder) {
  game.Start(support::Save::AfterTutorial, R"({"bag": {"201021": {"n": 10}, "201041": {"n": 0}},
    "role": {"role_data": {"gold": 100, "diamond": 50, "phy": 200}}})");
  game.WaitUntilSaved();
  // The handler holds a share of the map, so the record lives as long as the handler does, even
  // beyond this test.
  const auto sent = std::make_shared<std::map<int, std::string>>();
  TransactionManagerNew::bindTransactionHandler(TransactionHandlerNew([sent](const Ref<TransactionBase>& transaction) {
    (*sent)[transaction->ExportCmd()] = ConditionsOf(*transaction) + " " + UnitsOf(*transaction);
    transaction->setStatus(TransactionStatus::Sended);
  }));

  const std::vector flour = {MakeRef<SuperItem>(MissionRewardType::Item, kFlour, 2)};
  const std::vector gold = {MakeRef<SuperItem>(MissionRewardType::Money, kGoldId, 5)};
  const std::vector goldTwice = {gold[0], gold[0]};
  const auto check = [&](int command, std::string_view expected) {
    // The record is emptied after each comparison, so a transaction from an earlier row cannot end
    // this wait.
    game.RunUntil([&] { return sent->contains(command); });
    EXPECT_EQ(sent->at(command), expected) << NameOf(static_cast<TransactionCmd>(command));
    sent->clear();
  };

  ItemHelper::SellItem(kWheat, 3);
  // These conditions give the balance before and the amount, the units the balance after: 10 - 3 =
  // 7 wheat and 100 + 6 = 106 gold.
  check(1, "[{2,201021,10,3},{1,100,6}] 201021=7 gold=106");
  ItemHelper::FullLackItems(kDiamondId, 4, flour, "test", /*fly=*/false, ItemFlyType::Normal);
  check(43, "[{3,50,-4},{3,50,2}] diamond=46 201041=2");
  ItemHelper::ItemChangeGold(kDiamondId, 6, kGoldId, 94, "test", /*fly=*/false, ItemFlyType::Normal);
  check(40, "[{3,46,-6},{1,106,94}] diamond=40 gold=200");
  ItemHelper::ItemChangePhy(kFlour, 9, kPhyId, 1, "test", /*fly=*/false, ItemFlyType::Normal);
  check(41, "[{2,201041,2,-9},{4,200,1}] phy=201");
  ItemHelper::BuyBomb(7, kGoldId, 20, kWheat, 1, "test", {});
  check(46, "[{1,200,-20},{2,201021,7,1},{13,7,0}] gold=180 201021=8");
  ItemHelper::ReceiveMailAward(goldTwice);
  // Both conditions start from the 180 gold held before the call, while the units add up one by
  // one: 185, then 190.
  check(49, "[{1,180,5},{1,180,5}] gold=185 gold=190");
  ItemHelper::NewHandAddItem(kWheat, 2);
  check(53, "[{2,201021,8,2}] 201021=10");
  ItemHelper::SaveSurvey(kGoldId, 5, /*sendAward=*/true);
  check(73, "[{1,190,5}] survey/survey_data gold=195");
  CommonHelper::SaveSign(gold, /*fly=*/false);
  check(2, "[{1,195,5}] sign_in/sign_data gold=200");
  CommonHelper::DrawOnlineAward(gold, /*fly=*/false);
  check(51, "[{1,200,5}] online/online_data gold=205");
  CommonHelper::GetBankReward(gold);
  check(62, "[] gold=210");
  CommonHelper::RepairOrder(gold);
  check(45, "[{1,210,5}] gold=215");
  CommonHelper::FaceBookReward({gold[0], nullptr});
  // The empty entry in the list adds no balance of its own: only the 5 gold are paid.
  check(57, "[{1,215,5},{11,0}] gold=220 frc=0");
  CommonHelper::CollectionHouseExchange(flour, gold, 8);
  check(14, "[{2,201041,2,-2},{1,220,5},{13,8,0}] 201041=0 gold=225 exc=0");
  CommonHelper::BuyWorker(9, kDiamondId, 3);
  // Diamonds stand at 40 before and after this row. The condition's 43 is 40 + 3, the balance
  // worked back from a price that the call does not take itself.
  check(61, "[{3,43,-3},{13,9,0}] worker/worker_data diamond=40");
  CommonHelper::StoryChooseAwards(kWheat, 1, {});
  check(59, "[{2,201021,10,1}] 201021=11");
  CommonHelper::SaveShipOrder(/*needSend=*/true, 77);
  check(10, "[{10,77}] ship_order/ship_order_data");
  MapItemHelper::ShipOrderSpeedUp(kDiamondId, 10);
  check(60, "[{3,40,-10}] diamond=30 ship_order/ship_order_data");
  CommonHelper::SaveOrder(0);
  check(12, "[{13,0,0}] order/order_data order/0");
}

TEST_F(Commands, AGiftThatIsADropPaysWhatItsPopupShows) {
  // It drops two of these four, drawn at random.
  constexpr int kChest = 202031;
  // Adding up all four balances makes the check independent of which two are drawn.
  const auto holdings = [&] {
    return game.Count(kGoldId) + game.Count(kPhyId) + game.Count(201071) + game.Count(201081);
  };
  game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"diamond": 50, "phy": 200}}})");
  const auto tree = game.MapObject("wishingtree").As<MapItemGiftBuilding>();
  *tree->Gift() = SuperItem(MissionRewardType::ResourceDrop, kChest, 1);

  for (int round = 0; round < 3; ++round) {
    const int before = holdings();
    MapItemHelper::SaveGiftBuilding(tree, /*gather=*/true, /*death=*/false);
    game.Widget("RewardShow/ItemNum");
    game.RunFor(0.5);

    int shown = 0;
    for (int i = 0; i < 2; ++i) shown += ParseInt(game.TextOf(Format("RewardShow/ItemNum[{0}]", i)));
    EXPECT_EQ(holdings() - before, shown);
    // The next round reads the same widget names, so this popup has to be gone first.
    game.RunUntil([&] { return !game.IsOpen(UIPanel::RewardShow); });
  }
}

}  // namespace
}  // namespace Tessel
