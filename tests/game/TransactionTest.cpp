/*
 * Checks what a transaction exports and when the static manager hands it to the bound handler. The
 * format tests build transactions directly and compare their JSON. The queue tests add Marked
 * transactions, whose local logic runs as they are added, then advance VirtualTime through RunFor
 * so that Process can send them. The handler records each request in sent and sets the status that
 * decides whether the next may follow. Manager, clock and loaded flag are shared between tests, so
 * the fixture sets up and clears what it uses.
 */
#include <gmock/gmock.h>

#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/Transactions.h"
#include "tests/support/common/LogRecorder.h"

namespace Tessel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TransactionFormat, WritesConditionsAndUnitsInTheirOrder) {
  TransactionBase transaction(TransactionCmd::SellItem);
  EXPECT_EQ(transaction.ExportConditions(), "[]");

  transaction.AddCondition<TransactionConditionAddItem>(50, 5, -2);
  // Mission 7 is written as both obj_id and item_id, and its second argument, 1200, doesn't appear
  // in the export.
  transaction.AddCondition<TransactionConditionMission>(7, 1200);
  // This stamp is too big for 32 bits and has to come out with all its digits.
  transaction.AddCondition<TransactionConditionTime>(5'000'000'000);
  // A null condition is left out of the export, whereas the plain base unit added below still gets
  // an entry with empty fields.
  transaction.AddCondition(nullptr);
  // Units export the resulting total, not the change: 5 - 2 gives n 3 here, and 100 + 30 gives
  // gold 130 below.
  transaction.AddUnit<TransactionUnitSubItem>(50, 5, 2, /*hasSub=*/false);
  transaction.AddUnit<TransactionUnitAddGold>(100, 30);
  transaction.AddUnit<TransactionUnitMission>(CommonHelper::GetSaveContent("t", "a\"b"));
  transaction.AddUnit(MakeRef<TransactionUnitBase>());

  EXPECT_EQ(transaction.ExportConditions(),
            R"([{"cnd_type":2,"item_id":50,"cur_cnt":5,"add_cnt":-2},{"cnd_type":9,"obj_id":7,"item_id":7},)"
            R"({"cnd_type":10,"time_stamp":5000000000}])");
  EXPECT_EQ(transaction.ExportDatas(),
            R"([{"g":"bag","b":"50","c":{"n":3}},{"g":"role","b":"role_data","c":{"gold":130}},)"
            R"({"g":"mission","b":"mission_list","c":{"t":"a\"b"}},{"g":"","b":"","c":{}}])");
  EXPECT_EQ(NameOf(TransactionCmd::DiscountPro), "DiscountPro");
}

TEST(TransactionFormat, ATotalIncludesTheEarlierUnitsOfItsItemThatAreStillToBeApplied) {
  TransactionBase transaction(TransactionCmd::LevelUpAddItem);
  transaction.AddUnit<TransactionUnitAddGold>(95, 5);
  transaction.AddUnit<TransactionUnitAddGold>(100, 30, "test", /*fly=*/false, ItemFlyType::Normal);
  transaction.AddUnit<TransactionUnitSubDiamond>(9, 2, "test");
  // This unit alone would give 100 - 10 = 90. The 30 gold added before it counts too, so it
  // exports 120, while the diamonds in between leave the gold alone.
  transaction.AddUnit<TransactionUnitSubGold>(100, 10, "test");

  EXPECT_THAT(transaction.ExportDatas(), testing::EndsWith(R"({"gold":120}}])"));
}

// Saves its mark, and runs `effect` as its unit's local logic.
class Marked : public TransactionBase {
 public:
  struct Unit : TransactionUnitBase {
    void InitData(const std::string& mark, Action action) {
      SetBlock("test", mark);
      effect = std::move(action);
    }
    void DoLogic() override { effect(); }
    // Overwrites the mark, so the sent text shows whether the totals were worked out again before
    // sending.
    void RefreshTotal() override { SetBlock("test", "refreshed"); }

    Action effect;
  };

  using TransactionBase::TransactionBase;

  // The unit has to be in place and prepared before the manager gets the transaction, because
  // adding it runs the effect straight away. The result is returned so that a test can change its
  // status or add it again.
  static Ref<Marked> Add(TransactionCmd cmd, const std::string& mark, const Action& effect = nullptr) {
    auto transaction = MakeRef<Marked>(cmd);
    transaction->AddUnit<Unit>(mark, effect);
    transaction->Prerare();
    TransactionManagerNew::AddTransaction(transaction);
    return transaction;
  }
};

class TransactionQueue : public testing::Test {
 protected:
  TransactionQueue() {
    // While this is false the manager refuses new transactions.
    GameManager::HasLoadedData = true;
    TransactionManagerNew::bindTransactionHandler(
        TransactionHandlerNew([this](const Ref<TransactionBase>& transaction) {
          // Sending keeps the transaction in flight and holds back the next one until a test sets
          // Sended itself.
          transaction->setStatus(repliesAtOnce ? TransactionStatus::Sended : TransactionStatus::Sending);
          const std::string datas = transaction->ExportDatas();
          // Strips the JSON around each mark, so that a request with units a and b reads as [a,b].
          sent.push_back(Replace(Replace(datas, R"({"g":"test","b":")", ""), R"(","c":{}})", ""));
        }));
  }
  ~TransactionQueue() override {
    // Empties the static queue, so that nothing left over is sent in the next test. The handler
    // has to be unbound as well, since it captures this fixture.
    TransactionManagerNew::TakeUnconfirmed();
    TransactionManagerNew::bindTransactionHandler(nullptr);
    GameManager::HasLoadedData = false;
  }

  // Moves in steps of 20 ms, so a time that isn't a multiple of 20 is rounded up: 50 runs as 60.
  static void RunFor(int milliseconds) {
    for (int passed = 0; passed < milliseconds; passed += 20) {
      VirtualTime::CurTime += 20;
      TransactionManagerNew::Process();
    }
  }

  support::LogRecorder log;
  bool repliesAtOnce = true;
  std::vector<std::string> sent;
};

TEST_F(TransactionQueue, AppliesAtOnceAndKeepsOneInFlight) {
  repliesAtOnce = false;
  int applied = 0;
  const auto first = Marked::Add(TransactionCmd::Role, "a", Action([&] { ++applied; }));
  Marked::Add(TransactionCmd::Role, "b", Action([&] { ++applied; }));
  EXPECT_EQ(applied, 2);

  RunFor(200);
  EXPECT_THAT(sent, ElementsAre("[a]"));
  first->setStatus(TransactionStatus::Sended);
  RunFor(200);
  EXPECT_THAT(sent, ElementsAre("[a]", "[b]"));
}

TEST_F(TransactionQueue, ABurstOfOneLazyCommandIsOneRequestASecondAfterItsStart) {
  Marked::Add(TransactionCmd::SeedPlant, "a");
  RunFor(600);
  Marked::Add(TransactionCmd::SeedPlant, "b");
  // 600 + 380 makes 980 ms since the first transaction, just short of the second. The next 140
  // pass it, and b, added at 600, hasn't started the wait afresh.
  RunFor(380);
  EXPECT_THAT(sent, IsEmpty());

  RunFor(140);
  EXPECT_THAT(sent, ElementsAre("[a,b]"));
}

TEST_F(TransactionQueue, NothingOvertakesAWaitingLazyTransaction) {
  Marked::Add(TransactionCmd::SeedPlant, "a");
  Marked::Add(TransactionCmd::GainPlant, "b");
  Marked::Add(TransactionCmd::SellItem, "c");
  // A lone SeedPlant would wait a full second, but with other commands queued behind it all three
  // leave within 100 ms, in the order they were added.
  RunFor(100);
  EXPECT_THAT(sent, ElementsAre("[a]", "[b]", "[c]"));
}

TEST_F(TransactionQueue, OneThatSetsOffAnotherFollowsItWithFreshTotals) {
  // The inner transaction is added while the outer one is still being applied, so it goes into the
  // queue first. The outer one then follows with refreshed totals in place of its stale mark.
  Marked::Add(TransactionCmd::Collect, "stale", [] { Marked::Add(TransactionCmd::GainPlant, "inner"); });
  RunFor(100);
  EXPECT_THAT(sent, ElementsAre("[inner]", "[refreshed]"));
}

TEST_F(TransactionQueue, RefusesARepeatAndWhatComesBeforeTheSave) {
  int applied = 0;
  // Marked::Add has already queued this transaction, so handing over the same one again must
  // neither apply nor send it twice.
  TransactionManagerNew::AddTransaction(Marked::Add(TransactionCmd::Role, "a", Action([&] { ++applied; })));
  // Clearing the flag turns away b but doesn't stop a, which is already queued, from being sent.
  GameManager::HasLoadedData = false;
  Marked::Add(TransactionCmd::Role, "b", Action([&] { ++applied; }));
  RunFor(100);

  EXPECT_EQ(applied, 1);
  EXPECT_THAT(sent, ElementsAre("[a]"));
  EXPECT_EQ(log.Take("消息未激活"), 1);
  EXPECT_EQ(log.Take("服务器数据还没取下来"), 1);
}

}  // namespace
}  // namespace Tessel
