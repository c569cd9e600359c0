#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Node.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/net/login/PlayerModule.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIAdjust.h"
#include "game/sdk/analytics/BI_AdjustManager.h"
#include "game/sdk/bridge/DevelopmentHost.h"
#include "game/sdk/device/DeviceAPIClient.h"
#include "game/sdk/upload/ObjectStores.h"
#include "game/sdk/wrapper/QLAccount.h"
#include "game/shop/payment/PayVO.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using backend::FaultKind;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Leaves the answering to the test.
struct SilentBridge : NativeBridge {
  BridgeValue Perform(const BridgeCall& call) override {
    installs += call.method == "install";
    return std::string(kAvailable);
  }

  int installs = 0;
};

class Sdk : public testing::Test {
 protected:
  static Ref<QLSession> Session() { return LarkSdkManager::GetIns().GetUserSession(); }
  void SignIn() {
    game.Launch();
    game.RunUntil([this] { return game.IsShown("LarkSdkManager") && Session(); });
  }
  std::string Analytics() const { return Files::Read(game.DataFolder() + "/analytics.log").value_or(""); }

  support::GameDriver game;
};

TEST_F(Sdk, AFailedSignInIsExplainedAndRetried) {
  game.Errors().Allow("1207|");
  game.Backend().Inject({.service = "guest", .kind = FaultKind::DropRequest});
  game.Launch();
  EXPECT_THAT(game.TextOf("NetHintPanel/ContentLbl"), HasSubstr("Connect to account server failed"));

  game.Tap("NetHintPanel/OkBtn");
  game.RunUntil([] { return static_cast<bool>(Session()); });
  EXPECT_EQ(Session()->Lkid, game.Account());
}

TEST_F(Sdk, AFailedInstallationIsExplainedAndRetried) {
  const auto bridge = MakeRef<SilentBridge>();
  NativeBridge::SetCurrent(bridge);
  game.Launch();
  game.RunUntil([&] { return bridge->installs == 1; });
  bridge->Answer("OnSdkInstallError", R"({"errorCode": 1120})");
  EXPECT_THAT(game.TextOf("NetHintPanel/ContentLbl"), HasSubstr("[1120]"));

  game.Tap("NetHintPanel/OkBtn");
  game.RunUntil([&] { return bridge->installs == 2; });
}

TEST_F(Sdk, SecretsStayOutOfTheLogAndAnUnreadableSessionChangesNothing) {
  std::string log;
  const int hook = Log::AddHook([&](LogLevel, std::string_view message) { log += message; });
  SignIn();
  const Ref<QLSession> first = Session();

  NativeBridge::Current().Answer("OnAccountBindAccountSuccess", R"({"lkid": 7, "session_key": "secret-one")");
  EXPECT_EQ(Session(), first);
  EXPECT_EQ(game.Errors().Take("Could not create session") + game.Errors().Take("9999|"), 2);

  NativeBridge::Current().Answer(
      "OnAccountBindAccountSuccess",
      R"({"lkid": "7", "session_key": "k", "account_type": "FB", "sns_access_token": "secret-two"})");
  Log::RemoveHook(hook);
  EXPECT_EQ(Session()->AccountType, QLAccountType::LKAccountTypeFacebook);
  EXPECT_THAT(log, Not(HasSubstr("secret-")));
  EXPECT_THAT(log, Not(HasSubstr(first->SessionKey)));
}

TEST_F(Sdk, MessagesAreReadByTheirKeysAndWrittenEscaped) {
  EXPECT_EQ(QLError::Parse(R"({"errorCode": 3101, "extra": "no paymentError here"})").ErrorCode, 3101);
  EXPECT_EQ(QLError::Parse(R"({"errorCode": "3101"})").ErrorCode, QLError::kUnspecific);

  QLSession session;
  session.SnsName = R"(Wren "the farmer")";
  EXPECT_EQ(QLSession::Parse(session.ToJsonString())->SnsName, session.SnsName);
}

TEST_F(Sdk, EventsAndTokensReachTheirChannelsInOrder) {
  SignIn();
  BI::Instance().TraceEvent("rank", {{"level_after", 3}, {"level_before", "2"}});
  BIAdjust::Instance().TraceLevel(13);
  BIAdjust::Instance().TraceLevel(12);

  EXPECT_THAT(Analytics(), ContainsRegex(R"(rank.\{"energy":0,.*"level_after":3,"level_before":"2"\}.4)"));
  EXPECT_THAT(Analytics(),
              testing::EndsWith("\t2\nQLSdkWrapper.traceData\tj3pa8c\t\t16\nQLSdkWrapper.traceData\tj3pa8c\t\t33\n"));
}

TEST_F(Sdk, TheDevelopmentHostRetriesASignInAndSellsWithAServerId) {
  NativeBridge::SetCurrent(MakeRef<DevelopmentHost>());
  game.Errors().Allow("1207|");
  game.Errors().Allow("Session has not been activated");
  game.Backend().Inject({.service = "guest"});
  game.Launch();
  game.Tap("NetHintPanel/OkBtn");
  game.WaitForTheMap();
  EXPECT_EQ(Session()->Lkid, game.Account());

  ASSERT_FALSE(GameManager::GetPlayerModule().PaymentServerId().empty());
  std::string note;
  LarkSdkManager::GetIns().Buy({{"com.QL.p1", "a note"}},
                               LarkSdkManager::PayCallback([&](const PayRespVO& result) { note = result.orderNote; }));
  EXPECT_EQ(note, "a note");
}

TEST_F(Sdk, APurchaseGoesToItsBuyerOrToTheRepairButNeverToBoth) {
  game.Start(support::Save::AfterTutorial);
  const int energy = game.Count(kPhyId);
  int answers = 0;
  LarkSdkManager::GetIns().Buy({{"candy_jar", "price=1.99;"}},
                               LarkSdkManager::PayCallback([&](const PayRespVO&) { ++answers; }));
  game.RunFor(1);
  EXPECT_EQ(game.Count(kPhyId), energy);

  NativeBridge::Current().Answer("OnPaymentPurchaseSuccess",
                                 R"({"product_id": "candy_jar", "order_note": "price=1.99;"})");
  game.RunFor(1);
  EXPECT_EQ(answers, 1);
  EXPECT_GT(game.Count(kPhyId), energy);
}

TEST_F(Sdk, AStartReportsThePlayerAndRemembersTheDeviceAndTheAccount) {
  game.Start(support::Save::AfterTutorial);
  for (const char* sent : {"\tgamelaunch\t", "\tsdk_login_success\t", "\tgame_login_success\t", "\tDeviceInfo\t",
                           "logUserInfoUpdate\t1\t"}) {
    EXPECT_THAT(Analytics(), HasSubstr(sent));
  }
  EXPECT_EQ(Preferences::GetInt("QTK_deviceLevel"), 3);
  EXPECT_TRUE(QLAccount::IsUserLoggedIn());

  // The word as an account type is not the member of that name.
  NativeBridge::Current().Answer("OnAccountGetBindInfoSucess", R"({"lkid": "7", "social_detail": [{"email": {}}]})");
}

TEST_F(Sdk, ASurveyAnswersOnceAndASharedLinkWaitsForTheSession) {
  game.Backend().Inject({.service = "guest"});
  game.Errors().Allow("1207|");
  game.Launch();
  game.Widget("NetHintPanel");
  LarkSdkManager& sdk = LarkSdkManager::GetIns();
  sdk.FB_ShareLink("link", "farm");
  EXPECT_THAT(Analytics(), Not(HasSubstr("QLBiWrapper")));

  game.Tap("NetHintPanel/OkBtn");
  game.RunUntil([] { return static_cast<bool>(Session()); });
  BI_AdjustManager::SharePoint_Finished("done");
  EXPECT_THAT(Analytics(), ContainsRegex(R"((QLBiWrapper.traceEvent.Share.*"sharid":"farm","Result":"done"..){2})"));

  int answers = 0;
  sdk.ShowSurvey("hash", LarkSdkManager::SurveyCallback([&](const std::string&) { ++answers; }), nullptr, "{}");
  EXPECT_EQ(answers, 0);
  game.RunFrames(2);
  NativeBridge::Current().Answer("OnQLSurveySubmitSuccess");
  EXPECT_EQ(answers, 1);
}

TEST_F(Sdk, TheDeviceProfileIsTriedFourTimesAndRememberedOnceKnown) {
  SignIn();
  const Handle<DeviceAPIClient> client = Node::Create("Device")->AddComponent<DeviceAPIClient>();
  std::vector<int> levels;
  const auto query = [&] {
    const size_t answers = levels.size();
    client->StartQueryDevice(
        "TEST", DeviceAPIClient::DeviceQueryCallback([&](bool, int level, int, int) { levels.push_back(level); }));
    game.RunUntil([&] { return levels.size() > answers; });
  };

  game.Backend().Inject({.service = "devices", .times = 4});
  query();
  query();
  game.Backend().Inject({.service = "devices", .times = backend::Fault::kUntilCleared});
  query();
  EXPECT_THAT(levels, ElementsAre(2, 3, 3));
}

TEST_F(Sdk, BothUploadBackEndsReportWhatBecameOfTheBytes) {
  using namespace CDN;
  SignIn();
  const StoreConfig local{game.Backend().Url(), game.Backend().Url(), "here"};
  CosSupport::config = {local, "1"};
  S3Support::config = {local, "pictures", "pool"};

  EXPECT_TRUE(CDNService::PutObject("a/../b c", "first"));
  CDNService::ChangeSupport("s3");
  const Ref<CDNTask> task = CDNService::ApplyTask("c", "second");
  CDNService::PutObjectAsyn(task);
  game.RunUntil([&] { return task->State == CDNTask::kUploaded; });
  EXPECT_EQ(Files::Read(game.DataFolder() + "/backend/reports/2.bin"), "second");

  game.Backend().Inject({.service = "objects"});
  EXPECT_FALSE(CDNService::PutObject("d", "third"));
  EXPECT_EQ(game.Errors().Take("receieved error"), 1);
}

}  // namespace
}  // namespace Tessel
