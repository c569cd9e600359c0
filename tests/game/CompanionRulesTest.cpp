/*
 * Drives a real PartnerModule, made afresh for each test, over a table of three companions. Tests
 * feed it server JSON through Import or change a companion directly, then read its status, energy
 * and the info's pointers. The follow pointers aim at objects held in RuntimeItemDict.
 */
#include <gmock/gmock.h>

#include "game/events/partner/PartnerModule.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "tests/game/support/TestTables.h"

namespace Tessel {
namespace {

// Companion 1 arrives at once and gives a reward; 2 names no invite items; 3 gathers no energy.
constexpr char kPartners[] =
    "id,name,initPos,status,capacity,capacityProduce,capacityItem,inviteItem,inviteDuration\n"
    "1,Fox,4;5,1,1,10;1;3,2;2;60,1;50;2,0\n"
    "2,Hen,4;6,2,3,10;1;3,,,60\n"
    "3,Owl,4;7,1,2,0;5;20,2;4;5,1;50;2,0\n";

class CompanionRules : public testing::Test {
 protected:
  void SetUp() override {
    // Init needs the table in place, as the companions take their names and costs from its rows.
    support::LoadTables({{"Partner", kPartners}});
    module->Info().Init();
  }

  void Import(const char* json) { module->ImportFromJson(JsonParser(json).Decode().Get()); }
  PartnerItemVO& Companion(int id) { return *module->Info().RuntimeItemDict.at(id); }

  Ref<PartnerModule> module = MakeRef<PartnerModule>();
};

// Fox gains 1 energy per 10 strength, so 40 gives 4: import does not stop at the 3 that make the
// skill ready. Owl's divisor is 0 and yields 0 energy however much it was fed. Id 7 has no row, so
// it is kept in ServerData without becoming a companion.
TEST_F(CompanionRules, ImportArrivesOnTimeAndCountsAllTheStrengthFed) {
  Import(R"({"1": {"id": 1, "status": 4, "finish_time": 99, "phy": 40},
             "3": {"id": 3, "status": 5, "phy": 500},
             "7": {"id": 7, "status": 6}})");

  EXPECT_EQ(Count(module->Info().RuntimeItemDict), 3);
  EXPECT_EQ(Companion(1).name, "Fox");
  EXPECT_EQ(Companion(1).status, PartnerStatus::ShowFollow);
  EXPECT_EQ(Companion(1).currentEnergy, 4);
  EXPECT_TRUE(Companion(1).IsCapacityValid());
  EXPECT_EQ(Companion(3).currentEnergy, 0);
  EXPECT_FALSE(Companion(3).IsCapacityValid());
  EXPECT_TRUE(module->Info().ServerData.contains(7));
}

TEST_F(CompanionRules, EnergyStopsGrowingOnceTheSkillIsReady) {
  PartnerItemVO& fox = Companion(1);
  fox.status = PartnerStatus::ShowRest;
  // 19 + 10 = 29 strength makes 2 energy. The next 3 reach 32 and the third point, after which the
  // 50 is not counted.
  for (const int phy : {19, 10}) fox.UpdateConsumePhy(phy);
  EXPECT_EQ(fox.currentEnergy, 2);

  fox.UpdateConsumePhy(3);
  fox.UpdateConsumePhy(50);
  EXPECT_EQ(fox.consumePhy, 32);
  EXPECT_EQ(fox.currentEnergy, 3);

  fox.ResetPhy();
  EXPECT_FALSE(fox.IsCapacityValid());
}

// Leaving the world must not let the next account's clearings feed or save this one's follower.
TEST_F(CompanionRules, LeavingTheWorldForgetsWhoFollowedAndWhatWasSaidLast) {
  PartnerInfo& info = module->Info();
  Import(R"({"1": {"id": 1, "status": 6, "phy": 20}})");
  info.followVO = info.comingVO = info.currentVO = &Companion(1);
  info.GetStoryVO(1);

  module->Dispose();
  EXPECT_FALSE(info.followVO || info.comingVO || info.currentVO || info.storyVO);
  EXPECT_EQ(Companion(1).status, PartnerStatus::ShowLocked);
  EXPECT_EQ(Companion(1).consumePhy, 0);
}

// Hen's empty inviteItem cell counts as not enough, rather than as nothing to pay.
TEST_F(CompanionRules, WithoutInviteItemsItCannotBeInvited) {
  PartnerItemVO& hen = Companion(2);
  EXPECT_FALSE(hen.IsItemEnough());
  hen.UpdateStatus();
  EXPECT_EQ(hen.status, PartnerStatus::ShowUnlockBar);
}

}  // namespace
}  // namespace Tessel
